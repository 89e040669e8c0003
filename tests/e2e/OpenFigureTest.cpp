#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Figure.h"
#include "support/Files.h"

// A figure of lines that encloses nothing is reported with where it is
// open, and the job fails; a figure that fills anything reports nothing.
namespace kanvo4 {
namespace {

using test::ColourFile;
using test::FileNames;
using test::ReadBytes;
using test::RunKanvo4;
using test::WriteBytes;

constexpr const char* kNothingEnclosed = "Kanvo4: temp.txt: 閉じた図形がないので、塗りつぶせません\n";

struct OpenFigureCase {
  std::string name;
  std::string figure;
  std::string argument;
  int exitStatus;
  std::string message;
  std::string fill;
};

class OpenFigure : public ::testing::TestWithParam<OpenFigureCase> {
 protected:
  test::TempDir folder;
};

TEST_P(OpenFigure, SaysWhereItIsOpen) {
  const OpenFigureCase& c = GetParam();
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", c.figure);
  std::vector<std::string> arguments;
  if (!c.argument.empty()) arguments.push_back(c.argument);
  const auto result = RunKanvo4(folder.Path(), arguments);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.standardError, c.message);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), c.fill);
  // Only "/J" writes the table, as it always does.
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(c.argument == "/J" ? 20000000 : 255, 0));
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenFigure,
    ::testing::Values(
        OpenFigureCase{"AlmostClosedSquare",
                       "0 0 10 0\r\n10 0 10 10\r\n10 10 0 10\r\n0 10 0 0.05\r\n", "", 1,
                       kNothingEnclosed + std::string("図形が開いている所：\n"
                                                      "幅0.05のすき間 (0, 0.025)\n"),
                       "lc10 255\r\n"},
        // The left half circle stops 10 degrees short of the bottom line.
        OpenFigureCase{"SlotWhoseArcStopsShortOfItsLine",
                       "0 0 20 0\r\n0 10 20 10\r\nci 20 5 5 270 90 1 0\r\nci 0 5 5 90 260 1 0\r\n",
                       "", 1,
                       kNothingEnclosed + std::string("図形が開いている所：\n"
                                                      "幅0.87のすき間 (-0.43, 0.04)\n"),
                       "lc10 255\r\n"},
        // Two corners open; in the host's colour there is no colour record.
        OpenFigureCase{"TwoGapsNarrowestFirst",
                       "0.3 0 10 0\r\n10 0 10 10\r\n10 10.05 0 10.05\r\n0 10.05 0 0\r\n", "/J", 1,
                       kNothingEnclosed + std::string("図形が開いている所：\n"
                                                      "幅0.05のすき間 (10, 10.025)\n"
                                                      "幅0.3のすき間 (0.15, 0)\n"),
                       ""},
        OpenFigureCase{"OnlyStrayLines", "0 0 1 0\r\n0 2 1 2\r\n0 4 1 4\r\n0 6 1 6\r\n", "", 1,
                       kNothingEnclosed + std::string("図形が開いている所：\n"
                                                      "開いた端 (0, 0)\n開いた端 (0, 2)\n"
                                                      "開いた端 (0, 4)\n開いた端 (0, 6)\n"
                                                      "開いた端 (1, 0)\nほかに3か所\n"),
                       "lc10 255\r\n"},
        // The circle of radius 0 fills nothing: its records are left out too.
        OpenFigureCase{"OpenLinesAndACircleOfRadiusZero", "0 0 10 0\r\n10 0 10 10\r\nci 50 50 0\r\n",
                       "", 1,
                       kNothingEnclosed + std::string("図形が開いている所：\n"
                                                      "開いた端 (0, 0)\n開いた端 (10, 10)\n"),
                       "lc10 255\r\n"},
        // A tail at a corner and a stray line beside: filled without a word.
        OpenFigureCase{"FilledFigureWithTailAndStrayLine",
                       "0 0 4 0\r\n4 0 4 3\r\n4 3 0 3\r\n0 3 0 0\r\n4 3 6 5\r\n10 0 12 1\r\n", "",
                       0, "",
                       "lc10 255\r\n"
                       "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\r\n"
                       "sl 4.000000 3.000000 0.000000 3.000000 0.000000 0.000000\r\n"}),
    test::CaseName{});

}  // namespace
}  // namespace kanvo4
