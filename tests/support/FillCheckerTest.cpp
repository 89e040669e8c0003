#include <gtest/gtest.h>

#include <string>

#include "support/CheckerFigure.h"
#include "support/Figure.h"
#include "support/OuterBoundary.h"
#include "support/SnapEnds.h"
#include "support/FillChecker.h"

namespace kanvo4::test {
namespace {

constexpr std::size_t kSamples = 20000;

constexpr const char* kSquare = "0 0 10 0\r\n10 0 10 10\r\n10 10 0 10\r\n0 10 0 0\r\n";
constexpr const char* kSquareFill = "lc10 255\r\nsl 0 0 10 0 10 10\r\nsl 10 10 0 10 0 0\r\n";

// The program's fill of a rectangle with a round hole: the hole bounded by
// the circumscribed square, its corners filled back by the arc records.
constexpr const char* kRoundHole =
    "0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\nci 50 30 20\r\n";
constexpr const char* kRoundHoleTriangles =
    "sl 0 0 100 0 70 10\r\nsl 100 0 100 60 70 50\r\nsl 100 60 0 60 30 50\r\n"
    "sl 0 60 0 0 30 50\r\nsl 0 0 70 10 50 10\r\nsl 50 10 0 0 30 10\r\n"
    "sl 0 0 30 10 30 30\r\nsl 30 30 0 0 30 50\r\nsl 100 0 70 50 70 30\r\n"
    "sl 70 30 100 0 70 10\r\nsl 50 50 100 60 70 50\r\nsl 50 50 100 60 30 50\r\n";
constexpr const char* kRoundHoleArcs =
    "sc 50 30 20 1 0 0.000000 1.570796 -1\r\nsc 50 30 20 1 0 4.712389 1.570796 -1\r\n"
    "sc 50 30 20 1 0 3.141593 1.570796 -1\r\nsc 50 30 20 1 0 1.570796 1.570796 -1\r\n";

// A half disc: three 60-degree pieces whose segments bulge out of the chords.
constexpr const char* kHalfDisc = "-5 0 5 0\r\nci 0 0 5 0 180 1 0\r\n";
constexpr const char* kHalfDiscTriangles =
    "sl 5 0 2.5 4.330127 -2.5 4.330127\r\nsl 5 0 -2.5 4.330127 -5 0\r\n";
constexpr const char* kHalfDiscArcs =
    "sc 0 0 5 1 0 0 1.047198 5\r\nsc 0 0 5 1 0 1.047198 1.047198 5\r\n"
    "sc 0 0 5 1 0 2.094395 1.047198 5\r\n";

// Five lines crossing as a star: its five points and its middle are filled.
constexpr const char* kStar =
    "10 20 4.122147 1.909830\r\n4.122147 1.909830 19.510565 13.090170\r\n"
    "19.510565 13.090170 0.489435 13.090170\r\n0.489435 13.090170 15.877853 1.909830\r\n"
    "15.877853 1.909830 10 20\r\n";

struct FillCase {
  std::string name;
  std::string figure;
  std::string argument;
  std::string fill;
  bool open;
  bool outside;
  bool twice;
};

class CheckFillCases : public ::testing::TestWithParam<FillCase> {};

TEST_P(CheckFillCases, FindsWhatTheFillGetsWrong) {
  const FillCase& c = GetParam();
  const FillCheck check = CheckFill(c.figure, c.argument, c.fill, kSamples);
  SCOPED_TRACE(check.Describe());
  EXPECT_EQ(check.open > 0, c.open);
  EXPECT_EQ(check.outside > 0, c.outside);
  EXPECT_EQ(check.twice > 0, c.twice);
  EXPECT_GT(check.filled, 0u);
}

const std::string kSquareFirstTriangle = "sl 0 0 10 0 10 10\r\n";
const std::string kOutsideTriangle = "sl 20 0 30 0 30 10\r\n";
const std::string kRing =
    "0 0 30 0\n30 0 30 30\n30 30 0 30\n0 30 0 0\n"
    "10 10 20 10\n20 10 20 20\n20 20 10 20\n10 20 10 10\n";
const std::string kRingFill =
    "sl 0 0 30 0 20 10\nsl 0 0 20 10 10 10\nsl 30 0 30 30 20 20\n"
    "sl 30 0 20 20 20 10\nsl 30 30 0 30 10 20\nsl 30 30 10 20 20 20\n"
    "sl 0 30 0 0 10 10\nsl 0 30 10 10 10 20\n";

INSTANTIATE_TEST_SUITE_P(
    HandMadeFills, CheckFillCases,
    ::testing::Values(
        FillCase{"SquareFilledIsClean", kSquare, "", kSquareFill, false, false, false},
        FillCase{"SquareMissingATriangleIsOpen", kSquare, "", "lc10 255\r\n" + kSquareFirstTriangle,
                 true, false, false},
        FillCase{"TriangleBesideTheSquareIsOutside", kSquare, "", kSquareFill + kOutsideTriangle,
                 false, true, false},
        FillCase{"DuplicatedTriangleIsCoveredTwice", kSquare, "",
                 kSquareFill + kSquareFirstTriangle, false, false, true},
        FillCase{"TailsAndStrayLinesChangeNothing",
                 "10 10 15 15\n" + std::string(kSquare) + "2 2 5 5\n40 40 50 41\n", "", kSquareFill,
                 false, false, false},
        FillCase{"RoomsSharingAWallAreBothFilled", std::string(kSquare) + "5 0 5 10\n", "",
                 kSquareFill, false, false, false},
        FillCase{"HoleSharingACornerWithTheOutlineIsARoom",
                 std::string(kSquare) + "0 0 4 2\n4 2 2 4\n2 4 0 0\n", "", kSquareFill, false,
                 false, false},
        FillCase{"RingFilledAroundItsHoleIsClean", kRing, "", kRingFill, false, false, false},
        FillCase{"RingFilledOverItsHoleIsOutside", kRing, "", kRingFill + "sl 10 10 20 10 20 20\n",
                 false, true, false},
        FillCase{"IslandInAHoleIsFilled",
                 kRing + "14 14 16 14\n16 14 16 16\n16 16 14 16\n14 16 14 14\n", "", kRingFill,
                 true, false, false},
        FillCase{"RoundHoleWithCornerRecordsIsClean", kRoundHole, "",
                 std::string(kRoundHoleTriangles) + kRoundHoleArcs, false, false, false},
        FillCase{"RoundHoleWithoutCornerRecordsIsOpen", kRoundHole, "", kRoundHoleTriangles, true,
                 false, false},
        FillCase{"RoundHoleFilledToItsChordsIsOutside", kRoundHole, "",
                 std::string(kRoundHoleTriangles) + kRoundHoleArcs +
                     "sl 50 10 70 30 50 50\nsl 50 50 30 30 50 10\n",
                 false, true, false},
        FillCase{"HalfDiscWithSegmentRecordsIsClean", kHalfDisc, "",
                 std::string(kHalfDiscTriangles) + kHalfDiscArcs, false, false, false},
        FillCase{"HalfDiscWithoutSegmentRecordsIsOpen", kHalfDisc, "", kHalfDiscTriangles, true,
                 false, false},
        FillCase{"StarWithOnlyItsMiddleFilledIsOpen", kStar, "", "sl 8 9 12 9 10 11\n", true, false,
                 false}),
    CaseName());

TEST(CheckerFigure, CutsCirclesAsTheRunArgumentAsks) {
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1\n", "").arcs.size(), 4u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1\n", "/W3").arcs.size(), 12u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1\n", "/Wb").arcs.size(), 44u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1\n", "/W0").arcs.size(), 0u);
  // 180 degrees start a third quarter: three pieces, twice that at /W2.
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1 0 180 1 0\n", "").arcs.size(), 3u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1 0 180 1 0\n", "/W2").arcs.size(), 6u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1 0 180 2 0\n", "").arcs.size(), 0u);
}

// A circle's last piece ends a rounding error from its first start: the
// first end in input order is kept, far ends stay where they are.
TEST(CheckerParts, SnapEndsJoinsNearEndsOntoTheFirst) {
  const std::vector<Segment> snapped =
      SnapEnds({{{0, 0}, {1, 0}}, {{1, 1e-7}, {2, 0}}, {{2, 0.001}, {0, -1e-8}}}, 1e-5);
  EXPECT_EQ(snapped[1].a.y, 0.0);
  EXPECT_EQ(snapped[2].b.y, 0.0);
  EXPECT_EQ(snapped[2].a.y, 0.001);
}

// Only the outer walks count: a tail, a stray line and the wall between two
// rooms are left out, a second component's outline is kept.
TEST(CheckerParts, OuterBoundaryLeavesOutWhatEnclosesNothing) {
  const std::vector<Segment> square{{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}},
                                    {{0, 10}, {0, 0}}};
  std::vector<Segment> figure = square;
  figure.push_back({{5, 0}, {5, 10}});     // wall
  figure.push_back({{10, 10}, {12, 12}});  // tail
  figure.push_back({{20, 0}, {21, 0}});    // stray line
  EXPECT_EQ(OuterBoundaryEdges(figure).size(), 6u);  // the square's sides, two split by the wall
  figure.push_back({{2, 2}, {3, 2}});
  figure.push_back({{3, 2}, {2, 3}});
  figure.push_back({{2, 3}, {2, 2}});
  EXPECT_EQ(OuterBoundaryEdges(figure).size(), 9u);
}

}  // namespace
}  // namespace kanvo4::test
