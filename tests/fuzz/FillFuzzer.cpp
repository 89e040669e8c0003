// Runs one whole job per input, in-process, in a private folder, and checks
// the files it leaves there.
//
// Input layout (a missing byte reads as 0; a missing Iro.txt length as 255):
//   byte 0          n = byte % 16, the length of the first argument
//   next n bytes    the first argument (cut at a NUL byte, as argv would be)
//   next byte       the colour chooser's answer: even cancels, odd is OK with
//                   a colour made from the byte; bit 1 also changes one of
//                   the custom colours, as the dialog allows
//   next byte       m, the length of "Iro.txt"; 255 means there is no "Iro.txt"
//   next m bytes    "Iro.txt"
//   the rest        "temp.txt"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/RunMode.h"
#include "io/RunEnvironment.h"
#include "io/Workspace.h"
#include "platform/ColourValue.h"
#include "platform/Platform.h"
#include "fuzz/OpenFigureMessage.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t NO_COLOUR_FILE = 255;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kanvo4_fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The split input; see the layout above.
struct FuzzJob {
  std::string argument;
  std::uint8_t chooserByte = 0;
  std::optional<std::string> colourFile;
  std::string figure;
};

FuzzJob Split(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto takeByte = [&rest]() -> std::size_t {
    if (rest.empty()) return 0;
    const auto value = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    return value;
  };
  const auto take = [&rest](std::size_t count) {
    const std::string_view piece = rest.substr(0, count);
    rest.remove_prefix(piece.size());
    return std::string(piece);
  };
  FuzzJob job;
  job.argument = take(takeByte() % 16);
  job.argument.resize(std::strlen(job.argument.c_str()));
  job.chooserByte = static_cast<std::uint8_t>(takeByte());
  const std::size_t colourLength = rest.empty() ? NO_COLOUR_FILE : takeByte();
  if (colourLength != NO_COLOUR_FILE) job.colourFile = take(colourLength);
  job.figure = std::string(rest);
  return job;
}

// A colour the real choosers could return: 24-bit RGB.
std::int32_t ColourFromByte(unsigned value) {
  return kanvo4::PackRgb(static_cast<int>(value), static_cast<int>(255 - value),
                         static_cast<int>(value ^ 0x5AU));
}

// Silent: the chooser answers from the input byte instead of a person.
class FuzzPlatform : public kanvo4::Platform {
 public:
  explicit FuzzPlatform(std::uint8_t chooserByte) : byte_(chooserByte) {}

  void ShowError(std::string_view text) override { messages.emplace_back(text); }
  void ShowText(std::string_view) override {}

  std::optional<std::int32_t> ChooseColour(std::int32_t,
                                           kanvo4::ColourTableEntries& custom) override {
    ++chooserCount;
    const unsigned answer = byte_;
    if ((answer & 1U) == 0) return std::nullopt;
    if ((answer & 2U) != 0) {
      editedEntry = (answer >> 2U) % 16U;
      editedValue = ColourFromByte(answer >> 2U);
      custom[editedEntry] = editedValue;
    }
    chosen = ColourFromByte(answer);
    return chosen;
  }

  std::vector<std::string> messages;
  int chooserCount = 0;
  std::optional<std::int32_t> chosen;
  std::size_t editedEntry = 16;  // none
  std::int32_t editedValue = 0;

 private:
  std::uint8_t byte_;
};

// Removes what the previous job left in the private folder.
void Empty(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    fs::remove_all(entry.path(), error);
    if (error) Fail("cannot empty " + folder.string());
  }
  if (error) Fail("cannot list " + folder.string());
}

std::optional<std::string> ReadFile(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  return kanvo4::test::ReadBytes(path);
}

// The lines of a written file; each must end in CR LF, with no CR or LF inside.
std::vector<std::string> CrLfLines(const std::string& bytes, const char* name) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) Fail(std::string(name) + ": last line does not end in CR LF");
    std::string line = bytes.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos) {
      Fail(std::string(name) + ": bare CR or LF in a line");
    }
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(' ', start);
    fields.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

std::optional<std::int32_t> IntField(const std::string& field) {
  std::int32_t value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// A number printed with six decimals; values that are no finite number keep
// their own spelling, as the figure may hold them.
bool IsFixedField(std::string_view field) {
  if (field.starts_with('-')) field.remove_prefix(1);
  if (field == "inf" || field == "nan") return true;
  const std::size_t point = field.find('.');
  if (point == std::string_view::npos || point == 0 || field.size() - point != 7) return false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (i != point && (field[i] < '0' || field[i] > '9')) return false;
  }
  return true;
}

// Why one line of "jwc_temp.txt" breaks the record format, or nullptr.
const char* FillRecordProblem(const std::vector<std::string>& fields, bool first, bool hostColour) {
  const auto allFixed = [&fields](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to; ++i) {
      if (!IsFixedField(fields[i])) return false;
    }
    return true;
  };
  if (fields[0] == "lc10") {
    if (!first) return "colour record not first";
    if (hostColour) return "colour record although the host's line colour is used";
    if (fields.size() != 2) return "colour record needs one field";
    const std::optional<std::int32_t> colour = IntField(fields[1]);
    if (!colour) return "colour is no integer";
    if (*colour == kanvo4::USE_HOST_COLOUR) return "host colour written as a colour";
    return nullptr;
  }
  if (fields[0] == "sc") {
    if (fields.size() != 9) return "arc fill record needs eight fields";
    if (!allFixed(1, 7)) return "bad number";
    // 1 for a circle, whose tilt is folded into its start; an ellipse's
    // ratio is positive, though six decimals may show a tiny one as 0, and
    // one a millionth from 1 as 1 beside its tilt.
    if (fields[4].starts_with('-') || fields[4] == "inf" || fields[4] == "nan") {
      return "axis ratio is not positive";
    }
    if (fields[8] != "5" && fields[8] != "-1") return "fill code is neither 5 nor -1";
    return nullptr;
  }
  if (fields[0] == "sl") {
    if (fields.size() != 7) return "triangle record needs six fields";
    if (!allFixed(1, 6)) return "bad number";
    return nullptr;
  }
  return "unknown record";
}

void CheckFillFile(const std::string& bytes, bool hostColour) {
  const std::vector<std::string> lines = CrLfLines(bytes, "jwc_temp.txt");
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (const char* problem = FillRecordProblem(Fields(lines[n]), n == 0, hostColour)) {
      Fail("jwc_temp.txt line " + std::to_string(n + 1) + " \"" + lines[n] + "\": " + problem);
    }
  }
}

// The 16 entries of a written "Iro.txt".
std::vector<std::int32_t> CheckColourFile(const std::string& bytes) {
  const std::vector<std::string> lines = CrLfLines(bytes, "Iro.txt");
  if (lines.size() != 16) Fail("Iro.txt: " + std::to_string(lines.size()) + " lines, not 16");
  std::vector<std::int32_t> entries;
  for (const std::string& line : lines) {
    const std::optional<std::int32_t> value = IntField(line);
    if (!value) Fail("Iro.txt: \"" + line + "\" is no integer");
    entries.push_back(*value);
  }
  return entries;
}

// The message refusing a figure beyond the line limit.
bool IsRefusal(std::string_view message) {
  return message.starts_with("temp.txt: ") &&
         message.find("線が多すぎます") != std::string_view::npos;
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
  Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kanvo4::test::TempDir& folder = Folder();
  Empty(folder.Path());
  const FuzzJob job = Split(data, size);
  const fs::path figurePath = folder.Path() / kanvo4::INPUT_FILE;
  const fs::path fillPath = folder.Path() / kanvo4::OUTPUT_FILE;
  const fs::path colourPath = folder.Path() / kanvo4::COLOUR_FILE;
  kanvo4::test::WriteBytes(figurePath, job.figure);
  if (job.colourFile) kanvo4::test::WriteBytes(colourPath, *job.colourFile);

  FuzzPlatform platform(job.chooserByte);
  kanvo4::RunEnvironment environment{job.argument, kanvo4::Workspace(folder.Path()), platform};
  const kanvo4::RunOutcome outcome = kanvo4::DispatchRunMode(environment);

  // Every file is there and writable, so the only messages are one about a
  // missing "Iro.txt" and one refusing a figure beyond the line limit or
  // telling that its lines enclose nothing; a job fails only by those.
  int refusals = 0;
  for (const std::string& message : platform.messages) {
    if (IsRefusal(message) || kanvo4::test::IsOpenFigure(message)) {
      ++refusals;
    } else if (job.colourFile || !message.starts_with("Iro.txt: ")) {
      Fail("unexpected message: " + message);
    }
  }
  Check(refusals <= 1, "figure refused more than once");
  Check(outcome.succeeded == (refusals == 0), "job failed without refusing the figure");

  for (const std::string& name : kanvo4::test::FileNames(folder.Path())) {
    if (name != kanvo4::INPUT_FILE && name != kanvo4::OUTPUT_FILE && name != kanvo4::COLOUR_FILE) {
      Fail("stray file left behind: " + name);
    }
  }
  Check(ReadFile(figurePath) == job.figure, "temp.txt was changed");

  const std::optional<std::string> fill = ReadFile(fillPath);
  const std::optional<std::string> colours = ReadFile(colourPath);
  const bool chooserMode = job.argument == "/C";
  const bool hostColourMode = job.argument == "/J";

  if (chooserMode) {
    Check(!fill.has_value(), "/C wrote jwc_temp.txt");
    Check(refusals == 0, "/C refused a figure");
    Check(platform.chooserCount == 1, "/C did not show the chooser once");
    if (!platform.chosen) {
      Check(colours == job.colourFile, "/C cancelled but Iro.txt changed");
      return 0;
    }
    Check(colours.has_value(), "/C OK but no Iro.txt");
    const std::vector<std::int32_t> entries = CheckColourFile(*colours);
    Check(entries[15] == *platform.chosen, "/C OK but entry 16 is not the chosen colour");
    if (platform.editedEntry < 15) {
      Check(entries[platform.editedEntry] == platform.editedValue,
            "/C OK but a changed custom colour was not stored");
    }
    return 0;
  }

  Check(platform.chooserCount == 0, "chooser shown outside /C");
  Check(fill.has_value(), "no jwc_temp.txt after a fill");
  if (hostColourMode) {
    Check(colours.has_value(), "/J left no Iro.txt");
    const std::vector<std::int32_t> entries = CheckColourFile(*colours);
    Check(entries[15] == kanvo4::USE_HOST_COLOUR, "/J did not store the host colour");
  } else {
    Check(colours == job.colourFile, "a fill changed Iro.txt");
  }
  // Without "Iro.txt" the fill uses the host's line colour.
  CheckFillFile(*fill, hostColourMode || !job.colourFile);
  // A refused figure leaves at most the colour record.
  if (refusals != 0) {
    Check(fill->empty() || (fill->starts_with("lc10 ") && fill->find('\n') + 1 == fill->size()),
          "a refused figure was filled");
  }
  return 0;
}
