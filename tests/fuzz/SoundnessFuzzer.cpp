// Turns each input into a small figure, fills it with a whole job, in-process
// in a private folder, and judges the fill with the fill checker: an area
// left open, fill outside the figure's areas or fill covering a spot twice
// is a finding, like a crash. A figure refused for its size is none.
// With KANVO4_SOUNDNESS_OUT naming a folder, each input's temp.txt,
// jwc_temp.txt and argument are left there, for the program and
// kanvo4-preview to replay.
//
// The input layout is at the top of tests/support/SoundnessFigure.h, whose
// decoder the fixed soundness list of the tests shares.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunMode.h"
#include "io/RunEnvironment.h"
#include "io/Workspace.h"
#include "platform/Platform.h"
#include "fuzz/OpenFigureMessage.h"
#include "support/Files.h"
#include "support/FillChecker.h"
#include "support/SoundnessFigure.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kanvo4_soundness_fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// Silent: no fill here ever shows the colour chooser.
class QuietPlatform : public kanvo4::Platform {
 public:
  void ShowError(std::string_view text) override { messages.emplace_back(text); }
  void ShowText(std::string_view) override {}
  std::optional<std::int32_t> ChooseColour(std::int32_t, kanvo4::ColourTableEntries&) override {
    Fail("colour chooser shown during a fill");
  }

  std::vector<std::string> messages;
};

bool IsRefusal(std::string_view message) {
  return message.starts_with("temp.txt: ") && message.find("多すぎます") != std::string_view::npos;
}

// One private folder for the whole process, removed at normal exit.
const kanvo4::test::TempDir& Folder() {
  static const kanvo4::test::TempDir folder;
  return folder;
}

}  // namespace

// Made before the first input, so that input's allocations balance and
// libFuzzer does not run it twice looking for a leak.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kanvo4::test::WriteBytes(Folder() / kanvo4::COLOUR_FILE, kanvo4::test::ColourFile(255, 0));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kanvo4::test::SoundnessFigure decoded = kanvo4::test::DecodeSoundnessFigure({data, size});
  const std::string& figure = decoded.text;
  const std::string& argument = decoded.argument;

  const kanvo4::test::TempDir& folder = Folder();
  const fs::path fillPath = folder / kanvo4::OUTPUT_FILE;
  std::error_code ignored;
  fs::remove(fillPath, ignored);
  kanvo4::test::WriteBytes(folder / kanvo4::INPUT_FILE, figure);
  QuietPlatform platform;
  kanvo4::RunEnvironment environment{argument, kanvo4::Workspace(folder.Path()), platform};
  const kanvo4::RunOutcome outcome = kanvo4::DispatchRunMode(environment);
  // Lines that enclose nothing fail the job with a message; the checker
  // then judges the colour record alone.
  const bool openFigure = platform.messages.size() == 1 && kanvo4::test::IsOpenFigure(platform.messages[0]);
  if (!outcome.succeeded && !openFigure) {
    if (platform.messages.size() == 1 && IsRefusal(platform.messages[0])) return 0;
    Fail("fill job failed: " + (platform.messages.empty() ? "" : platform.messages[0]));
  }
  if (outcome.succeeded && !platform.messages.empty()) {
    Fail("unexpected message: " + platform.messages[0]);
  }

  const std::string fill = kanvo4::test::ReadBytes(fillPath);
  if (const char* out = std::getenv("KANVO4_SOUNDNESS_OUT")) {
    fs::create_directories(out);
    kanvo4::test::WriteBytes(fs::path(out) / kanvo4::INPUT_FILE, figure);
    kanvo4::test::WriteBytes(fs::path(out) / kanvo4::OUTPUT_FILE, fill);
    kanvo4::test::WriteBytes(fs::path(out) / "argument", argument + "\n");
  }
  const kanvo4::test::FillCheck check =
      kanvo4::test::CheckFill(figure, argument, fill, kanvo4::test::kSoundnessSamples);
  if (!check.Clean()) {
    Fail("fill not clean: " + check.Describe() + "\nargument: \"" + argument +
         "\"\ntemp.txt:\n" + figure + "jwc_temp.txt:\n" + fill);
  }
  return 0;
}
