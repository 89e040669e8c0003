/*
 * Turns the first argument into the program's exit status. Help and version are answered with a
 * text and status 0 before any run environment is built. Every other argument is handed on
 * unchanged to the run-mode dispatch, whose success flag becomes 0 or 1.
 */
#include "app/CommandLine.h"

#include "app/RunMode.h"
#include "app/Version.h"
#include "io/RunEnvironment.h"
#include "platform/Platform.h"

namespace kanvo4 {

StartAction ActionFor(std::string_view firstArgument) {
  if (firstArgument == "--help" || firstArgument == "-h") return StartAction::ShowUsage;
  if (firstArgument == "--version") return StartAction::ShowVersion;
  // Unknown options are not refused: a mistyped "--hepl" ends up here, matches no run mode either
  // and starts a fill with the stored colour.
  return StartAction::RunJob;
}

// The pieces are joined at compile time, so KANVO4_VERSION has to be a string literal.
std::string VersionText() { return "Kanvo4 Version " KANVO4_VERSION "\n"; }

std::string UsageText() {
  return "Usage: kanvo4 [/C | /J | /W<n>]\n"
         "\n"
         "Fills the closed regions of the figure in temp.txt and writes the fill\n"
         "records to jwc_temp.txt, both in the working directory.\n"
         "\n"
         "  (none)   fill with the colour stored in line 16 of Iro.txt\n"
         "  /C       choose the fill colour and store it in Iro.txt; no fill\n"
         "  /J       use the host's line colour from now on, then fill\n"
         "  /W<n>    cut every circle quarter into n arc pieces (also a to f)\n"
         "  --help   show this text\n"
         "  --version  show the version\n"
         "\n"
         "Only the first argument is read. Exit status 0 when the job was done,\n"
         "1 when temp.txt could not be read or a file could not be written.\n";
}

int RunProgram(const std::string& firstArgument) {
  // Owned here and declared before the environment built on it, so it is destroyed after it.
  std::unique_ptr<Platform> platform = MakeSystemPlatform();
  switch (ActionFor(firstArgument)) {
    case StartAction::ShowUsage:
      platform->ShowText(UsageText());
      return 0;
    case StartAction::ShowVersion:
      platform->ShowText(VersionText());
      return 0;
    case StartAction::RunJob:
      break;
  }
  RunEnvironment environment{firstArgument, Workspace(), *platform};
  return DispatchRunMode(environment).succeeded ? 0 : 1;
}

}  // namespace kanvo4
