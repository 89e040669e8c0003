/*
 * Runs the program on one figure in a temporary folder, sorts its refusals from real failures by
 * exit status and message, and hands the fill it wrote to the checker for a verdict.
 */
#include "support/CheckedFill.h"

#include <string>
#include <vector>

#include "io/Messages.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace kanvo4::test {

namespace {

// Text after `message` is ignored, as only the start of standard error is compared.
bool SaysOnTempFile(const ProgramResult& result, const char* message) {
  return result.exitStatus == 1 &&
         result.standardError.starts_with(std::string("Kanvo4: temp.txt: ") + message);
}

}  // namespace

CheckedFill FillAndCheck(const std::string& figureText, const std::string& argument,
                         std::size_t samples) {
  TempDir folder;
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", figureText);
  std::vector<std::string> arguments;
  if (!argument.empty()) arguments.push_back(argument);
  const ProgramResult run = RunKanvo4(folder.Path(), arguments);
  CheckedFill result;
  // These refusals also exit with 1, so they must be caught before the general status test, which
  // would report them as failures.
  if (SaysOnTempFile(run, MSG_TOO_MANY_EDGES) || SaysOnTempFile(run, MSG_TOO_MANY_CROSSINGS)) {
    result.refused = true;
    return result;
  }
  // Lines that enclose nothing: the fill, the colour record alone, is
  // judged like any other.
  if (run.exitStatus != 0 && !SaysOnTempFile(run, MSG_NOTHING_ENCLOSED)) {
    result.failure =
        "exit status " + std::to_string(run.exitStatus) + ", " + run.standardError;
    return result;
  }
  const FillCheck check =
      CheckFill(figureText, argument, ReadBytes(folder / "jwc_temp.txt"), samples);
  if (!check.Clean()) result.failure = check.Describe();
  return result;
}

}  // namespace kanvo4::test
