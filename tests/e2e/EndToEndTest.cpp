/*
 * Runs the program end to end in a folder of its own and compares exit status, messages and files
 * byte for byte. A fill run takes the colour table Iro.txt and the figure temp.txt and writes the
 * records to jwc_temp.txt; a colour run with "/C" changes the table alone. Figure tests go through
 * the fixture's helper, while the mode and failure tests lay out the files themselves, since what
 * is absent or blocked matters there. Inputs must be in the folder before the run, and a later run
 * in the same test sees what an earlier one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ChildProcess.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

using test::ColourFile;
using test::FileNames;
using test::ReadBytes;
using test::RunKanvo4;
using test::WriteBytes;

// Each line is one edge, start point then end point. Every edge begins where the one before it
// ends, and the last returns to the first corner, so the four make a closed loop.
constexpr const char* kSquare = "0 0 10 0\r\n10 0 10 10\r\n10 10 0 10\r\n0 10 0 0\r\n";
// Nothing to fill, and nothing to report: the modes alone are at work.
constexpr const char* kNoFigure = "";

// gtest builds a new fixture object for each test, so files pass between runs of one test but not
// from test to test.
class EndToEnd : public ::testing::Test {
 protected:
  // Fills `figure` in colour 255 with `arguments`; the bytes written.
  std::string Fill(const std::string& figure, const std::vector<std::string>& arguments = {}) {
    // Both inputs are rewritten on every call, so a table changed by an earlier "/J" run cannot
    // leak into the next fill.
    WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
    WriteBytes(folder / "temp.txt", figure);
    // EXPECT rather than ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns a string. After a failed run the output is therefore still read and
    // compared.
    EXPECT_EQ(RunKanvo4(folder.Path(), arguments).exitStatus, 0);
    return ReadBytes(folder / "jwc_temp.txt");
  }

  test::TempDir folder;
};

TEST_F(EndToEnd, DefaultModeWritesTheStoredColour) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kNoFigure);
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
  // A default run only reads the table; the listing that follows also shows that no temporary file
  // is left beside the output.
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(255, 0));
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
}

// The rectangle's one diagonal runs from its first vertex; the first
// triangle starts at the first edge, the second at the edge that follows.
TEST_F(EndToEnd, RectangleIsCutAlongItsDiagonal) {
  EXPECT_EQ(Fill("0 0 4 0\r\n4 0 4 3\r\n4 3 0 3\r\n0 3 0 0\r\n"),
            "lc10 255\r\n"
            "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\r\n"
            "sl 4.000000 3.000000 0.000000 3.000000 0.000000 0.000000\r\n");
}

// Four corner triangles along the sides, four between the bridges: the
// hole stays open.
TEST_F(EndToEnd, SquareWithASquareHoleIsFilledAroundIt) {
  // A figure with n corners and h holes is cut into n + 2h - 2 triangles, here 8 + 2 - 2 = 8. The
  // four along the sides cover 20 each and the four between the bridges 4 each, together 96, which
  // is the square's 100 less the hole's 4. The edges end in bare line feeds here, while the
  // records still end in CR LF.
  EXPECT_EQ(
      Fill("0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n4 4 6 4\n6 4 6 6\n6 6 4 6\n4 6 4 4\n"),
      "lc10 255\r\n"
      "sl 0.000000 0.000000 10.000000 0.000000 6.000000 4.000000\r\n"
      "sl 10.000000 0.000000 10.000000 10.000000 6.000000 6.000000\r\n"
      "sl 10.000000 10.000000 0.000000 10.000000 4.000000 6.000000\r\n"
      "sl 0.000000 10.000000 0.000000 0.000000 4.000000 6.000000\r\n"
      "sl 0.000000 0.000000 4.000000 4.000000 4.000000 6.000000\r\n"
      "sl 0.000000 0.000000 4.000000 4.000000 6.000000 4.000000\r\n"
      "sl 6.000000 4.000000 10.000000 0.000000 6.000000 6.000000\r\n"
      "sl 6.000000 6.000000 10.000000 10.000000 4.000000 6.000000\r\n");
}

// The same figure read hole first, in scrambled order and directions: the
// hole's loop comes first and the square is walked the other way round.
TEST_F(EndToEnd, ScrambledSquareWithHoleInHostColour) {
  // "/J" leaves out the leading "lc10" line, so the records begin at once. The text is compared
  // whole, so the order of the triangles and of the corners within each is fixed too, not just the
  // area covered.
  EXPECT_EQ(Fill("6 6 4 6\r\n4 4 6 4\r\n10 10 0 10\r\n0 0 10 0\r\n"
                 "4 6 4 4\r\n10 0 10 10\r\n6 4 6 6\r\n0 10 0 0\r\n",
                 {"/J"}),
            "sl 0.000000 10.000000 10.000000 10.000000 6.000000 6.000000\r\n"
            "sl 10.000000 10.000000 10.000000 0.000000 6.000000 4.000000\r\n"
            "sl 10.000000 0.000000 0.000000 0.000000 4.000000 4.000000\r\n"
            "sl 0.000000 0.000000 0.000000 10.000000 4.000000 4.000000\r\n"
            "sl 0.000000 10.000000 4.000000 6.000000 4.000000 4.000000\r\n"
            "sl 0.000000 10.000000 4.000000 6.000000 6.000000 6.000000\r\n"
            "sl 6.000000 6.000000 10.000000 10.000000 6.000000 4.000000\r\n"
            "sl 6.000000 4.000000 10.000000 0.000000 4.000000 4.000000\r\n");
}

// The bundled example: the circle's quarters become a hole bounded by the
// circumscribed square, whose corners the four arc records fill back in.
TEST_F(EndToEnd, RectangleWithRoundHole) {
  // A "ci" line with only centre and radius is a full circle. Radius 20 round (50, 30) gives the
  // square from (30, 10) to (70, 50), and its touch points such as (50, 10) count as corners as
  // well. That makes 4 + 8 = 12 points and one hole, hence 12 triangles. The quarter records each
  // sweep 1.570796, starting at 0 and then going backwards from 4.712389.
  EXPECT_EQ(Fill("0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\nci 50 30 20\r\n"),
            "lc10 255\r\n"
            "sl 0.000000 0.000000 100.000000 0.000000 70.000000 10.000000\r\n"
            "sl 100.000000 0.000000 100.000000 60.000000 70.000000 50.000000\r\n"
            "sl 100.000000 60.000000 0.000000 60.000000 30.000000 50.000000\r\n"
            "sl 0.000000 60.000000 0.000000 0.000000 30.000000 50.000000\r\n"
            "sl 0.000000 0.000000 70.000000 10.000000 50.000000 10.000000\r\n"
            "sl 50.000000 10.000000 0.000000 0.000000 30.000000 10.000000\r\n"
            "sl 0.000000 0.000000 30.000000 10.000000 30.000000 30.000000\r\n"
            "sl 30.000000 30.000000 0.000000 0.000000 30.000000 50.000000\r\n"
            "sl 100.000000 0.000000 70.000000 50.000000 70.000000 30.000000\r\n"
            "sl 70.000000 30.000000 100.000000 0.000000 70.000000 10.000000\r\n"
            "sl 50.000000 50.000000 100.000000 60.000000 70.000000 50.000000\r\n"
            "sl 50.000000 50.000000 100.000000 60.000000 30.000000 50.000000\r\n"
            "sc 50.000000 30.000000 20.000000 1.000000 0.000000 0.000000 1.570796 -1\r\n"
            "sc 50.000000 30.000000 20.000000 1.000000 0.000000 4.712389 1.570796 -1\r\n"
            "sc 50.000000 30.000000 20.000000 1.000000 0.000000 3.141593 1.570796 -1\r\n"
            "sc 50.000000 30.000000 20.000000 1.000000 0.000000 1.570796 1.570796 -1\r\n");
}

// "/W2" halves the pieces of an arc that bulges into a square; the arc's
// records come first, as its loop is the square's own.
TEST_F(EndToEnd, SquareWithArcBulgingInAtFactorTwo) {
  // The arc from 225 to 315 degrees is cut into four pieces of 22.5 degrees, 0.392699 radians.
  // They are listed from the far end, because the loop enters the arc at (10, 10): 5.105088 is
  // 3.926991 + 3 * 0.392699. The triangles stop at the tangents, so (9.005438, 9.005438) is where
  // the tangents at both ends of the first piece meet and (7.705980, 8.467185) is where that piece
  // ends on the arc. Eleven points without a hole give nine triangles.
  EXPECT_EQ(
      Fill("0 0 10 0\r\n10 0 10 10\r\nci 5 15 7.0710678 225 315 1 0\r\n0 10 0 0\r\n", {"/W2"}),
      "lc10 255\r\n"
      "sc 5.000000 15.000000 7.071068 1.000000 0.000000 5.105088 0.392699 -1\r\n"
      "sc 5.000000 15.000000 7.071068 1.000000 0.000000 4.712389 0.392699 -1\r\n"
      "sc 5.000000 15.000000 7.071068 1.000000 0.000000 4.319690 0.392699 -1\r\n"
      "sc 5.000000 15.000000 7.071068 1.000000 0.000000 3.926991 0.392699 -1\r\n"
      "sl 0.000000 0.000000 10.000000 0.000000 9.005438 9.005438\r\n"
      "sl 10.000000 0.000000 10.000000 10.000000 9.005438 9.005438\r\n"
      "sl 9.005438 9.005438 7.705980 8.467185 0.000000 0.000000\r\n"
      "sl 7.705980 8.467185 6.406523 7.928932 0.000000 0.000000\r\n"
      "sl 6.406523 7.928932 5.000000 7.928932 0.000000 0.000000\r\n"
      "sl 5.000000 7.928932 3.593477 7.928932 0.000000 0.000000\r\n"
      "sl 3.593477 7.928932 2.294020 8.467185 0.000000 0.000000\r\n"
      "sl 2.294020 8.467185 0.994562 9.005438 0.000000 0.000000\r\n"
      "sl 0.994562 9.005438 0.000000 10.000000 0.000000 0.000000\r\n");
}

TEST_F(EndToEnd, HostColourModeRewritesTheTable) {
  WriteBytes(folder / "Iro.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n255\n");
  WriteBytes(folder / "temp.txt", kNoFigure);
  const auto result = RunKanvo4(folder.Path(), {"/J"});
  EXPECT_EQ(result.exitStatus, 0);
  // Only the sixteenth line, which held the colour 255, is replaced by 20000000. The fifteen
  // before it keep their values, though their line feeds become CR LF.
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"),
            "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"
            "20000000\r\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "");
  // Later default runs keep the host's colour.
  EXPECT_EQ(RunKanvo4(folder.Path(), {}).exitStatus, 0);
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "");
}

TEST_F(EndToEnd, ColourModeStoresPipedColourAndTouchesNoFill) {
  // The second number differs from the other tests' 0, so the comparison after the run shows that
  // storing a colour leaves it alone.
  WriteBytes(folder / "Iro.txt", ColourFile(255, 7));
  WriteBytes(folder / "temp.txt", kSquare);
  const auto result = RunKanvo4(folder.Path(), {"/C"}, "#00FF00\n");
  EXPECT_EQ(result.exitStatus, 0);
  // 65280 is 255 * 256: green is the second byte of a stored colour, with red in the lowest.
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(65280, 7));
  EXPECT_FALSE(std::filesystem::exists(folder / "jwc_temp.txt"));
  // A fill in a separate run picks the colour up from the table, so the file is all that links the
  // two modes.
  EXPECT_EQ(RunKanvo4(folder.Path(), {"/W2"}).exitStatus, 0);
  // The colour line is exactly 12 characters with its CR LF; the triangles after it are not
  // compared here.
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt").substr(0, 12), "lc10 65280\r\n");
}

TEST_F(EndToEnd, ColourModeCancelLeavesTheTableByteForByte) {
  // Bare line feeds, a blank line and a line that is no number would not survive a rewrite in the
  // table's usual form, so equality means that the file was not written anew.
  const std::string original = "1\n2\n\n garbage\n";
  WriteBytes(folder / "Iro.txt", original);
  // The answers share one table, so each run must leave it intact for the next. Declining or
  // giving an unreadable colour is not an error and ends with status 0.
  for (const char* answer : {"", "q\n", "\n", "no colour\n"}) {
    const auto result = RunKanvo4(folder.Path(), {"/C"}, answer);
    EXPECT_EQ(result.exitStatus, 0) << answer;
    EXPECT_EQ(ReadBytes(folder / "Iro.txt"), original) << answer;
  }
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"Iro.txt"});
}

TEST_F(EndToEnd, ColourModeWithoutTableCreatesItOnOk) {
  const auto result = RunKanvo4(folder.Path(), {"/C"}, "1 2 3\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "Kanvo4: Iro.txt: ファイルがありません\n新しくつくります\n");
  // Three numbers are read as red, green and blue with red lowest: 1 + 512 + 196608 = 197121.
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(1 + 2 * 256 + 3 * 65536, 16777215));
}

TEST_F(EndToEnd, MissingInputStillReplacesTheOutput) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  // A triangle from an earlier fill. It must be gone afterwards, or the host would read an old
  // figure as the result of a failed run.
  WriteBytes(folder / "jwc_temp.txt", "sl 0 0 1 0 1 1\r\n");
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "Kanvo4: temp.txt: ファイルがありません\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
}

// A missing table is reported but is no failure, unlike a missing figure, which gives status 1. A
// fill does not create the table either; "/C" and its answer do that.
TEST_F(EndToEnd, MissingTableFillsInTheHostColour) {
  WriteBytes(folder / "temp.txt", kNoFigure);
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError,
            "Kanvo4: Iro.txt: ファイルがありません\n書き込み線色を使います\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "Iro.txt"));
}

TEST_F(EndToEnd, FolderWhereNothingCanBeWritten) {
  const auto result = test::RunKanvo4InRemovedFolder(folder.Path(), {"/J"});
  EXPECT_EQ(result.exitStatus, 1);
  // The messages come in the order of the work: table read, table rewritten for "/J", figure read,
  // output written. A failed step does not stop those after it, so each failure is reported.
  EXPECT_EQ(result.standardError,
            "Kanvo4: Iro.txt: ファイルがありません\n書き込み線色を使います\n"
            "Kanvo4: Iro.txt: ファイルに書き込めません\n"
            "Kanvo4: temp.txt: ファイルがありません\n"
            "Kanvo4: jwc_temp.txt: ファイルに書き込めません\n");
}

TEST_F(EndToEnd, OutputThatCannotBeReplacedKeepsItsPlaceAndLeavesNoTemporary) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kSquare);
  std::filesystem::create_directory(folder / "jwc_temp.txt");
  // The file inside keeps the directory from being removed as an empty one, so the output's name
  // stays taken.
  WriteBytes(folder / "jwc_temp.txt" / "inside", "x");
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "Kanvo4: jwc_temp.txt: ファイルに書き込めません\n");
  // Vector equality also compares order, so the names are listed as they sort by byte, capitals
  // first. A leftover temporary file would add a fourth name.
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt" / "inside"), "x");
}

TEST_F(EndToEnd, HelpAndVersionTouchNoFile) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  // "/C" after "--version" has no effect, as the first argument alone picks the mode.
  const auto version = RunKanvo4(folder.Path(), {"--version", "/C"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.standardOutput, "Kanvo4 Version 1.0\n");
  for (const char* flag : {"--help", "-h"}) {
    const auto help = RunKanvo4(folder.Path(), {flag});
    EXPECT_EQ(help.exitStatus, 0);
    // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
    // the rest of the help text free to change.
    EXPECT_EQ(help.standardOutput.rfind("Usage: kanvo4", 0), 0u);
  }
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"Iro.txt"});
}

TEST_F(EndToEnd, OnlyTheFirstArgumentCounts) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kNoFigure);
  // Each ignored argument would show: "/C" would write no fill, and "--help" would print its usage
  // text.
  const auto result = RunKanvo4(folder.Path(), {"/W2", "/C", "--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
}

}  // namespace
}  // namespace kanvo4
