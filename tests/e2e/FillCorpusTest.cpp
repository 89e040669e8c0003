#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "io/Messages.h"
#include "support/ChildProcess.h"
#include "support/FigureCorpus.h"
#include "support/Files.h"
#include "support/FillChecker.h"

namespace kanvo4 {
namespace {

using test::CheckFill;
using test::CorpusFigure;
using test::FillCheck;

// Figures whose name holds KANVO4_CORPUS_FILTER, or all of them.
std::vector<CorpusFigure> SelectedFigures() {
  const char* filter = std::getenv("KANVO4_CORPUS_FILTER");
  std::vector<CorpusFigure> selected;
  for (CorpusFigure& figure : test::FigureCorpus()) {
    if (filter == nullptr || figure.name.find(filter) != std::string::npos) {
      selected.push_back(std::move(figure));
    }
  }
  return selected;
}

// The program's word that the figure's lines enclose nothing: its fill,
// the colour record alone, is judged like any other.
bool SaysNothingEnclosed(const test::ProgramResult& result) {
  return result.exitStatus == 1 &&
         result.standardError.starts_with(std::string("Kanvo4: temp.txt: ") + MSG_NOTHING_ENCLOSED);
}

// Fills one figure with the program; the fill is empty when it failed.
test::ProgramResult FillWithProgram(const CorpusFigure& figure, std::string& fill) {
  test::TempDir folder;
  test::WriteBytes(folder / "Iro.txt", test::ColourFile(255, 0));
  test::WriteBytes(folder / "temp.txt", figure.text);
  std::vector<std::string> arguments;
  if (!figure.argument.empty()) arguments.push_back(figure.argument);
  test::ProgramResult result = test::RunKanvo4(folder.Path(), arguments);
  const bool filled = result.exitStatus == 0 || SaysNothingEnclosed(result);
  fill = filled ? test::ReadBytes(folder / "jwc_temp.txt") : std::string();
  return result;
}

// Every corpus figure filled completely, nothing outside, nothing twice.
// Run alone with --gtest_filter='FillCorpus.*', and KANVO4_CORPUS_FILTER=<part
// of a name> for some figures only.
TEST(FillCorpus, EveryFigureIsFilledCompletelyAndOnce) {
  std::size_t clean = 0;
  std::size_t open = 0;
  std::size_t outside = 0;
  std::size_t twice = 0;
  std::size_t failedRuns = 0;
  const std::vector<CorpusFigure> figures = SelectedFigures();
  for (const CorpusFigure& figure : figures) {
    std::string fill;
    const test::ProgramResult run = FillWithProgram(figure, fill);
    if (run.exitStatus != 0 && !SaysNothingEnclosed(run)) {
      ++failedRuns;
      ADD_FAILURE() << figure.name << " " << figure.argument << ": exit status " << run.exitStatus
                    << ", " << run.standardError;
      continue;
    }
    const FillCheck check = CheckFill(figure.text, figure.argument, fill);
    open += check.open > 0 ? 1 : 0;
    outside += check.outside > 0 ? 1 : 0;
    twice += check.twice > 0 ? 1 : 0;
    if (check.Clean()) {
      ++clean;
    } else {
      ADD_FAILURE() << figure.name << " " << figure.argument << ": " << check.Describe();
    }
  }
  std::cout << clean << " of " << figures.size()
            << " figures complete and clean; with open parts: " << open
            << ", with fill outside: " << outside << ", covered twice: " << twice
            << ", program failed: " << failedRuns << "\n";
}

}  // namespace
}  // namespace kanvo4
