#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Figure.h"
#include "support/Files.h"
#if KANVO4_FILL_CHECKER
#include "support/FillChecker.h"
#endif

// Whatever the host or a user leaves in the folder, the program ends in
// order: a defined "jwc_temp.txt", no stray file, the colour table kept.
namespace kanvo4 {
namespace {

using test::ColourFile;
using test::FileNames;
using test::ReadBytes;
using test::RunKanvo4;
using test::WriteBytes;
using namespace std::string_literals;

constexpr const char* kRectangle = "0 0 4 0\n4 0 4 3\n4 3 0 3\n0 3 0 0\n";
constexpr const char* kRectangleFill =
    "lc10 255\r\n"
    "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\r\n"
    "sl 4.000000 3.000000 0.000000 3.000000 0.000000 0.000000\r\n";
constexpr const char* kNothingFilled = "lc10 255\r\n";

// The exact decimal value of the double nearest to 1e308.
const std::string kHugeRadius =
    "100000000000000001097906362944045541740492309677311846336810682903157585404911491537163"
    "328978494688899061249669721172515611590283743140088328307009198146046031271664502933027"
    "185697489699588559043338384466165001178426897626212945177628091195786707458122783970171"
    "784415105291802893207873272974885715430223118336.000000";

std::string Repeated(const std::string& text, std::size_t times) {
  std::string result;
  result.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

// Every byte but the blank and the line feed, so each line is one token.
std::string GarbageLine() {
  std::string line;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != ' ' && byte != '\n') line += static_cast<char>(byte);
  }
  return line + "\n";
}

std::string QuarterSc(const std::string& centreAndRadius, const std::string& start) {
  return "sc " + centreAndRadius + " 1.000000 0.000000 " + start + " 1.570796 5\r\n";
}

// A circle of radius -3 around (5, 5): every point lies opposite its angle,
// 0 degrees at (2, 5) and 90 at (5, 2). Its four chords make a square, cut
// along one diagonal; the four segments keep fill code 5.
std::string NegativeRadiusFill() {
  const std::string circle = "5.000000 5.000000 -3.000000";
  return "lc10 255\r\n" + QuarterSc(circle, "0.000000") + QuarterSc(circle, "1.570796") +
         QuarterSc(circle, "3.141593") + QuarterSc(circle, "4.712389") +
         "sl 2.000000 5.000000 5.000000 2.000000 8.000000 5.000000\r\n"
         "sl 8.000000 5.000000 5.000000 8.000000 2.000000 5.000000\r\n";
}

// The bytes of "temp.txt", or how to make them: the large ones are made only
// when their case runs, not whenever the test program starts.
class FigureBytes {
 public:
  FigureBytes(std::string text) : text_(std::move(text)) {}
  FigureBytes(const char* text) : text_(text) {}
  explicit FigureBytes(std::string (*make)()) : make_(make) {}

  std::string Get() const { return make_ != nullptr ? make_() : text_; }

 private:
  std::string text_;
  std::string (*make_)() = nullptr;
};

struct FigureCase {
  std::string name;
  FigureBytes figure;
  std::string argument;
  std::string fill;
  // Shown for lines that enclose nothing, which then fail the job.
  std::string message = "";
};

class BadFigure : public ::testing::TestWithParam<FigureCase> {
 protected:
  test::TempDir folder;
};

TEST_P(BadFigure, EndsWithItsDefinedFill) {
  const FigureCase& c = GetParam();
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", c.figure.Get());
  std::vector<std::string> arguments;
  if (!c.argument.empty()) arguments.push_back(c.argument);
  const auto result = RunKanvo4(folder.Path(), arguments);
  EXPECT_EQ(result.exitStatus, c.message.empty() ? 0 : 1);
  EXPECT_EQ(result.standardError, c.message);
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), c.fill);
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(255, 0));
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
}

const std::string kRectangleLastLineOpen = "0 0 4 0\n4 0 4 3\n4 3 0 3\n0 3 0 0";

INSTANTIATE_TEST_SUITE_P(
    Table, BadFigure,
    ::testing::Values(
        FigureCase{"EmptyFile", "", "", kNothingFilled},
        FigureCase{"OnlyLineEnds", "\r\n\r\n\n\r\n", "", kNothingFilled},
        FigureCase{"NoFinalLineEnd", kRectangleLastLineOpen, "", kRectangleFill},
        FigureCase{"GarbageAndNulBytesBetweenLines",
                   GarbageLine() + "0 0 4 0\n" + "\0\0\0\n"s + GarbageLine() +
                       "4 0 4 3\n4 3 0 3\n\xff\xfe\r\n0 3 0 0\n",
                   "", kRectangleFill},
        // A token is read up to its first byte that is no part of a number.
        FigureCase{"NulAfterTheNumbers", "0 0 4 0\0x\n4 0 4 3\0\n4 3 0 3\n0 3 0 0\0\0\n"s, "",
                   kRectangleFill},
        FigureCase{"MegabyteLines", FigureBytes(+[] {
                     return std::string(1 << 20, 'x') + "\n" + std::string(1 << 20, ' ') +
                            kRectangle + Repeated("1 ", 1 << 19) + "\n";
                   }),
                   "", kRectangleFill},
        FigureCase{"MillionShortLines",
                   FigureBytes(+[] { return Repeated("1\n", 1000000) + kRectangle; }), "",
                   kRectangleFill},
        // Hexadecimal forms and words are no numbers and read as 0.
        FigureCase{"WordsAndHexadecimalReadAsZero",
                   "0x10 nan 4 inf\n4 -nan 4 3\n4 3 INF 3\n0X7 3 0 0x0\n", "", kRectangleFill},
        FigureCase{"HugeAndTinyNumbersInOpenLines",
                   "1e308 1e308 -1e308 -1e308\n1e-320 0 99999999999999999999 5\n"
                   "1e999 -1e999 1 1\n",
                   "", kNothingFilled,
                   // Lines beyond any drawing: no place is given.
                   "Kanvo4: temp.txt: 閉じた図形がないので、塗りつぶせません\n"},
        FigureCase{"CoordinatesBeyondTheToleranceGrid",
                   "300000 0 300004 0\n300004 0 300004 3\n300004 3 300000 3\n300000 3 300000 0\n",
                   "",
                   "lc10 255\r\n"
                   "sl 300000.000000 0.000000 300004.000000 0.000000 300004.000000 3.000000\r\n"
                   "sl 300004.000000 3.000000 300000.000000 3.000000 300000.000000 0.000000\r\n"},
        // The grid's order turns over at 214748.3648: the first triangle
        // then starts at the rectangle's right end.
        FigureCase{"RectangleAcrossTheGridsTurnOver",
                   "214746 0 214750 0\n214750 0 214750 3\n214750 3 214746 3\n214746 3 214746 0\n",
                   "",
                   "lc10 255\r\n"
                   "sl 214750.000000 0.000000 214746.000000 0.000000 214750.000000 3.000000\r\n"
                   "sl 214746.000000 0.000000 214746.000000 3.000000 214750.000000 3.000000\r\n"},
        // Points drawn as lines take no part in the sides; the point inside
        // becomes a corner of the triangles.
        FigureCase{"ZeroLengthLines", "0 0 0 0\n0 0 4 0\n4 0 4 3\n2 2 2 2\n4 3 0 3\n0 3 0 0\n", "",
                   "lc10 255\r\n"
                   "sl 0.000000 0.000000 2.000000 2.000000 0.000000 3.000000\r\n"
                   "sl 0.000000 0.000000 4.000000 0.000000 2.000000 2.000000\r\n"
                   "sl 0.000000 3.000000 2.000000 2.000000 4.000000 3.000000\r\n"
                   "sl 2.000000 2.000000 4.000000 0.000000 4.000000 3.000000\r\n"},
        FigureCase{"ThreeCollinearEdgesMakeAFlatTriangle", "0 0 1 0\n1 0 2 0\n2 0 0 0\n", "",
                   "lc10 255\r\nsl 0.000000 0.000000 1.000000 0.000000 2.000000 0.000000\r\n"},
        // The long edge lies on the three short ones: one line with two open ends.
        FigureCase{"FourCollinearEdgesMakeNothing", "0 0 1 0\n1 0 2 0\n2 0 3 0\n3 0 0 0\n", "",
                   kNothingFilled,
                   "Kanvo4: temp.txt: 閉じた図形がないので、塗りつぶせません\n"
                   "図形が開いている所：\n開いた端 (0, 0)\n開いた端 (3, 0)\n"},
        FigureCase{"CircleOfNegativeRadius", "ci 5 5 -3\n", "", NegativeRadiusFill()},
        // Its chord ends overflow and meet on the grid: four records, no triangle.
        FigureCase{"CircleOfHugeRadius", "ci 0 0 1e308\n", "",
                   "lc10 255\r\n" + QuarterSc("0.000000 0.000000 " + kHugeRadius, "0.000000") +
                       QuarterSc("0.000000 0.000000 " + kHugeRadius, "1.570796") +
                       QuarterSc("0.000000 0.000000 " + kHugeRadius, "3.141593") +
                       QuarterSc("0.000000 0.000000 " + kHugeRadius, "4.712389")},
        FigureCase{"ArcsOfHugeAngles",
                   "ci 0 0 10 0 1e12 1 0\nci 0 0 10 -1e300 1e300 1 0\nci 0 0 10 0 1e999 1 0\n", "",
                   kNothingFilled},
        FigureCase{"FactorZero", "ci 0 0 10\n", "/W0", kNothingFilled},
        FigureCase{"FactorNegative", "ci 0 0 10\n", "/W-3", kNothingFilled},
        FigureCase{"FactorOfLetters", "ci 0 0 10\n", "/Wz", kNothingFilled},
        // Only the leading digits count: "/W1x" is the plain factor 1.
        FigureCase{"FactorWithTrailingLetters", "ci 5 5 -3\n", "/W1x", NegativeRadiusFill()}),
    test::CaseName{});

struct RefusedCase {
  std::string name;
  FigureBytes figure;
  std::string argument;
  std::string message;
};

class TooLargeFigure : public ::testing::TestWithParam<RefusedCase> {
 protected:
  test::TempDir folder;
};

const std::string kTooManyCrossings =
    "Kanvo4: temp.txt: 線の交わりが多すぎます\n交点も含めて1250000個までです\n";
const std::string kTooManyLines =
    "Kanvo4: temp.txt: 線が多すぎます\n円弧の分割も含めて1000000本までです\n";

// The corners of a regular polygon of radius 1000.
std::string RegularPolygon(int count) {
  std::vector<Vec2> corners;
  for (int k = 0; k < count; ++k) {
    const double angle = 2.0 * 3.141592653589793 * static_cast<double>(k) / count;
    corners.emplace_back(1000.0 * std::cos(angle), 1000.0 * std::sin(angle));
  }
  std::string text;
  for (const auto& line : test::PolygonLines(corners)) {
    text += std::to_string(line[0]) + " " + std::to_string(line[1]) + " " +
            std::to_string(line[2]) + " " + std::to_string(line[3]) + "\n";
  }
  return text;
}

std::string Polygon501() { return RegularPolygon(501); }

std::string GridOfTooManyCrossings() {
  constexpr int kLines = 1130;
  std::string text;
  for (int k = 0; k < kLines; ++k) {
    text += "0 " + std::to_string(k) + " " + std::to_string(kLines) + " " + std::to_string(k) + "\n";
    text += std::to_string(k) + " 0 " + std::to_string(k) + " " + std::to_string(kLines) + "\n";
  }
  return text;
}
std::string Polygon100003() { return RegularPolygon(100003); }

// A figure too large to fill leaves only the colour record, with a message
// and exit status 1, however far reading had got.
TEST_P(TooLargeFigure, IsRefusedWithAMessage) {
  const RefusedCase& c = GetParam();
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", c.figure.Get());
  WriteBytes(folder / "jwc_temp.txt", "sl 0 0 1 0 1 1\r\n");
  std::vector<std::string> arguments;
  if (!c.argument.empty()) arguments.push_back(c.argument);
  const auto result = RunKanvo4(folder.Path(), arguments);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, c.message);
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), kNothingFilled);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TooLargeFigure,
    ::testing::Values(
        RefusedCase{"MillionAndOneLines",
                    FigureBytes(+[] { return Repeated("0 0 1 1\n", 1000001); }), "", kTooManyLines},
        // 251 circles of 4000 pieces each at the largest factor.
        RefusedCase{"FinestCircles", FigureBytes(+[] { return Repeated("ci 0 0 10\n", 251); }),
                    "/W99999999999", kTooManyLines},
        // 1,130 by 1,130 crossing lines: 1,276,900 crossings.
        RefusedCase{"GridOfTooManyCrossings", FigureBytes(GridOfTooManyCrossings), "",
                    kTooManyCrossings}),
    test::CaseName{});

struct LargeCase {
  std::string name;
  FigureBytes figure;
  std::string argument;
  // Chords lying on one another hundreds of times, and regions of a hundred
  // thousand triangles, are more than the fill checker can take in a test.
  bool checked = true;
  // Triangle records expected, where not checked.
  std::size_t triangles = 0;
};

class LargeRegion : public ::testing::TestWithParam<LargeCase> {
 protected:
  test::TempDir folder;
};

// Regions of any number of corners are filled whole, once, and in time.
TEST_P(LargeRegion, IsFilledWhole) {
  const LargeCase& c = GetParam();
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", c.figure.Get());
  std::vector<std::string> arguments;
  if (!c.argument.empty()) arguments.push_back(c.argument);
  const auto result = RunKanvo4(folder.Path(), arguments);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  const std::string fill = ReadBytes(folder / "jwc_temp.txt");
  EXPECT_TRUE(fill.starts_with("lc10 255\r\nsc ") || fill.starts_with("lc10 255\r\nsl "));
#if KANVO4_FILL_CHECKER
  if (c.checked) {
    const test::FillCheck check = test::CheckFill(c.figure.Get(), c.argument, fill);
    EXPECT_TRUE(check.Clean()) << check.Describe();
  }
#endif
  if (c.triangles > 0) {
    std::size_t records = 0;
    for (std::size_t at = fill.find("\nsl "); at != std::string::npos; at = fill.find("\nsl ", at + 1)) {
      ++records;
    }
    EXPECT_EQ(records, c.triangles);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargeRegion,
    ::testing::Values(LargeCase{"RegionOf501Corners", FigureBytes(Polygon501), ""},
                      // More triangles than the line engine's cap of 99,999.
                      LargeCase{"RegionOf100003Corners", FigureBytes(Polygon100003), "", false,
                                100001},
                      // Found by fuzzing: each of these once held the fill for minutes,
                      // the first two growing towards gigabytes. One circle of 4000 pieces
                      // is one region.
                      LargeCase{"OneCircleAtTheFinestFactor", "ci 0 0 10\n", "/W1000"},
                      // Found by fuzzing: 876 turns of one circle in 3505 pieces, once
                      // crossing each other millions of times; cut where the pieces
                      // end, they are one circle of 3505 slots.
                      LargeCase{"ArcOfManyTurns", "ci 0 0 5 0 315360 1 0\n", "", false},
                      // Two arcs of 75 turns: 600 pieces on the same four corners.
                      LargeCase{"TwoArcsOfManyTurns", "ci 0 0 5 90 27070 1\nci 0 0 5 90 27070 1\n",
                                "", false},
                      // Two round holes of 160 pieces each.
                      LargeCase{"SquareWithTwoFineRoundHoles",
                                "-20 -20 20 -20\n20 -20 20 20\n20 20 -20 20\n-20 20 -20 -20\n"
                                "ci -10 0 5\nci 10 0 5\n",
                                "/W40"}),
    test::CaseName{});

struct ColourTableCase {
  std::string name;
  std::string table;
  std::string colourRecord;
};

class BadColourTable : public ::testing::TestWithParam<ColourTableCase> {
 protected:
  test::TempDir folder;
};

// Each line is read as a whole number from its start; the table itself is
// never rewritten by a plain fill.
TEST_P(BadColourTable, GivesItsLineSixteenAndStaysAsItWas) {
  const ColourTableCase& c = GetParam();
  WriteBytes(folder / "Iro.txt", c.table);
  WriteBytes(folder / "temp.txt", "");
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), c.colourRecord);
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), c.table);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadColourTable,
    ::testing::Values(ColourTableCase{"Garbage", Repeated("\x01\xff\0abc\r\n"s, 16), "lc10 0\r\n"},
                      // Lines past the end of the file read as empty lines, that is 0.
                      ColourTableCase{"Empty", "", "lc10 0\r\n"},
                      ColourTableCase{"TooFewLines", "1\r\n2\r\n3\r\n", "lc10 0\r\n"},
                      ColourTableCase{"TooManyLines",
                                      Repeated("7\r\n", 15) + "255\r\n" + Repeated("999\n", 4),
                                      "lc10 255\r\n"},
                      ColourTableCase{"HugeNumber", Repeated("0\n", 15) + "99999999999999999999\n",
                                      "lc10 2147483647\r\n"},
                      ColourTableCase{"HugeNegativeNumber",
                                      Repeated("0\n", 15) + "-99999999999999999999\n",
                                      "lc10 -2147483648\r\n"},
                      ColourTableCase{"LeadingBlanksAndTrailingText",
                                      Repeated("0\n", 15) + "  +42abc", "lc10 42\r\n"}),
    test::CaseName{});

class BadFolder : public ::testing::Test {
 protected:
  test::TempDir folder;
};

// The read fails after the open, so the message names the full path; the
// fill then takes the host's line colour, as for a missing table.
TEST_F(BadFolder, DirectoryNamedLikeTheColourTable) {
  std::filesystem::create_directory(folder / "Iro.txt");
  WriteBytes(folder / "temp.txt", kRectangle);
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "Kanvo4: " + (folder / "Iro.txt").string() +
                                      ": ファイルがありません\n書き込み線色を使います\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"),
            "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\r\n"
            "sl 4.000000 3.000000 0.000000 3.000000 0.000000 0.000000\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Iro.txt"));
}

TEST_F(BadFolder, DirectoryNamedLikeTheFigure) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  std::filesystem::create_directory(folder / "temp.txt");
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError,
            "Kanvo4: " + (folder / "temp.txt").string() + ": ファイルがありません\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), kNothingFilled);
}

// Nothing can be created beside the old files, so both stay as they were.
TEST_F(BadFolder, ReadOnlyWorkingFolder) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kRectangle);
  WriteBytes(folder / "jwc_temp.txt", "sl 0 0 1 0 1 1\r\n");
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const auto result = test::RunKanvo4Unprivileged(folder.Path(), {"/J"});
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  if (!result.privilegesDropped) {
    GTEST_SKIP() << "root's file access override cannot be dropped here";
  }
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError,
            "Kanvo4: Iro.txt: ファイルに書き込めません\n"
            "Kanvo4: jwc_temp.txt: ファイルに書き込めません\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "sl 0 0 1 0 1 1\r\n");
  EXPECT_EQ(ReadBytes(folder / "Iro.txt"), ColourFile(255, 0));
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
}

TEST_F(BadFolder, ReadOnlyFill) {
  WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kRectangle);
  WriteBytes(folder / "jwc_temp.txt", "sl 0 0 1 0 1 1\r\n");
  std::filesystem::permissions(folder / "jwc_temp.txt", std::filesystem::perms::owner_read);
  const auto result = RunKanvo4(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "Kanvo4: jwc_temp.txt: ファイルに書き込めません\n");
  EXPECT_EQ(ReadBytes(folder / "jwc_temp.txt"), "sl 0 0 1 0 1 1\r\n");
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{"Iro.txt", "jwc_temp.txt", "temp.txt"}));
}

}  // namespace
}  // namespace kanvo4
