#include <gtest/gtest.h>

#include <string>

#include "support/CheckerFigure.h"
#include "support/Figure.h"
#include "support/FillChecker.h"
#include "support/FilledArea.h"
#include "support/SnapEnds.h"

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

// A leader line from the plate's edge, ending inside the round hole.
constexpr const char* kLeader = "0 30 45 30\r\n";

// A 60-degree arc (30 to 90, tilted by 30) closed by a line on its chord:
// only the segment between them is enclosed.
constexpr const char* kDShape = "ci 0 0 10 30 90 1 30\r\n-5 8.660254 5 8.660254\r\n";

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
    FillCheckerHandMadeFills, CheckFillCases,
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
        FillCase{"HoleTouchingTheOutlineAtACornerStaysEmpty",
                 std::string(kSquare) + "0 0 4 2\n4 2 2 4\n2 4 0 0\n", "", kSquareFill, false, true,
                 false},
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
                 false},
        FillCase{"LeaderIntoARoundHoleFilledAroundTheHoleIsClean",
                 std::string(kRoundHole) + kLeader, "",
                 std::string(kRoundHoleTriangles) + kRoundHoleArcs, false, false, false},
        FillCase{"LeaderIntoARoundHoleFilledOverTheHoleIsOutside",
                 std::string(kRoundHole) + kLeader, "",
                 std::string(kRoundHoleTriangles) + kRoundHoleArcs +
                     "sl 50 10 70 30 50 50\nsl 50 50 30 30 50 10\n",
                 false, true, false},
        FillCase{"DShapeWithItsSegmentRecordIsClean", kDShape, "",
                 "sc 0 0 10 1 0 1.047198 1.047198 5\r\n", false, false, false},
        FillCase{"DShapeFilledAsItsWholeSectorIsOutside", kDShape, "",
                 "sc 0 0 10 1 0 1.047198 1.047198 5\r\nsl 0 0 5 8.660254 -5 8.660254\r\n", false,
                 true, false}),
    CaseName());

TEST(FillCheckerFigure, CutsCirclesAsTheRunArgumentAsks) {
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
TEST(FillCheckerParts, SnapEndsJoinsNearEndsOntoTheFirst) {
  const std::vector<Segment> snapped =
      SnapEnds({{{0, 0}, {1, 0}}, {{1, 1e-7}, {2, 0}}, {{2, 0.001}, {0, -1e-8}}}, 1e-5);
  EXPECT_EQ(snapped[1].a.y, 0.0);
  EXPECT_EQ(snapped[2].b.y, 0.0);
  EXPECT_EQ(snapped[2].a.y, 0.001);
}

// Which points a figure encloses: an odd number of bounded faces' outer
// rings around them. A ring that touches itself at a point is split there,
// and lines with one face on both sides belong to no ring. Ends within the
// program's joining distance of another end or of a line meet it, and an arc
// that close to a line or another circle touches it.
struct AreaCase {
  std::string name;
  std::string figure;
  std::vector<Point> filled;
  std::vector<Point> empty;
};

class FilledAreaCases : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FilledAreaCases, FillsOddlyEnclosedPointsOnly) {
  const AreaCase& c = GetParam();
  const FilledArea area(ReadCheckerFigure(c.figure, ""), kJoinDistance, 100.0);
  for (const Point& p : c.filled) EXPECT_TRUE(area.Contains(p)) << p.x << " " << p.y;
  for (const Point& p : c.empty) EXPECT_FALSE(area.Contains(p)) << p.x << " " << p.y;
}

const std::string kDiamondHole = "5 0 7 2\n7 2 5 4\n5 4 3 2\n3 2 5 0\n";
// A frame of seven cells round the middle one, its outline touching itself
// at (10, 10), where the missing corner cell meets the middle one.
const std::string kFrameTouchingItself =
    "10 0 30 0\n30 0 30 30\n30 30 0 30\n0 30 0 10\n0 10 10 10\n"
    "10 10 10 20\n10 20 20 20\n20 20 20 10\n20 10 10 10\n10 10 10 0\n";

INSTANTIATE_TEST_SUITE_P(
    FillCheckerSmallFigures, FilledAreaCases,
    ::testing::Values(
        AreaCase{"LeaderFromTheOutlineIntoARoundHole",
                 std::string(kRoundHole) + kLeader,
                 {{10, 10}, {90, 50}, {10, 35}},
                 {{55, 33}, {40, 25}, {45, 40}}},
        AreaCase{"SquareHoleTouchingTheOutlineAtACorner",
                 kSquare + kDiamondHole,
                 {{1, 1}, {9, 9}, {5, 7}},
                 {{5.2, 1.9}}},
        AreaCase{"LakeTouchingTheShoreAtOnePoint",
                 "0 0 40 0\n40 0 40 30\n40 30 0 30\n0 30 0 0\nci 20 20 10\n",
                 {{5, 5}, {20, 5}, {35, 28}},
                 {{20, 20.5}, {20, 29}}},
        AreaCase{"OutlineTouchingItselfAroundASquare",
                 kFrameTouchingItself,
                 {{15, 5}, {25, 15}, {15, 25}, {5, 15}},
                 {{15, 15}, {5, 5}}},
        AreaCase{"CentreLineAcrossPlateAndHoleMakesEveryPartARoom",
                 std::string(kRoundHole) + "50 -10 50 70\n",
                 {{10, 10}, {90, 50}, {45, 33}, {55, 27}},
                 {{-5, 31}, {50.5, 65}}},
        AreaCase{"CentreLinesInsideThePlateLeaveTheHoleEmpty",
                 std::string(kRoundHole) + "25 30 75 30\n50 5 50 55\n",
                 {{10, 10}, {27, 40}},
                 {{45, 25}, {55, 35}, {45, 35}, {55, 25}}},
        AreaCase{"LeaderFromAHoleToAnIsland",
                 std::string(kRoundHole) + "45 25 55 25\n55 25 55 35\n55 35 45 35\n45 35 45 25\n" +
                     "30 30 45 30\n",
                 {{10, 10}, {50, 33}},
                 {{40, 40}, {60, 20}}},
        AreaCase{"IslandInAHole",
                 kRing + "14 14 16 14\n16 14 16 16\n16 16 14 16\n14 16 14 14\n",
                 {{5, 5}, {15, 15}},
                 {{12, 12}}},
        AreaCase{"IslandTouchingItsHoleAtAPoint",
                 kRing + "15 10 18 13\n18 13 15 16\n15 16 12 13\n12 13 15 10\n",
                 {{5, 5}, {15, 13}},
                 {{11, 18}}},
        AreaCase{"TwoRoomsSharingAWall",
                 kSquare + std::string("5 0 5 10\n"),
                 {{2, 5}, {8, 5}},
                 {{12, 5}}},
        AreaCase{"StarOfFiveCrossingLines",
                 kStar,
                 {{10, 15.39}, {4.87, 11.67}, {10, 10}},
                 {{10, 3}, {3, 18}, {17, 18}}},
        AreaCase{"DShapeOfASixtyDegreeArcAndItsChord",
                 kDShape,
                 {{0, 9.5}, {2, 9.3}},
                 {{0, 8}, {0, 10.5}, {6, 7}}},
        AreaCase{
            "SquareDrawnTwiceIsEnclosedOnce", std::string(kSquare) + kSquare, {{5, 5}}, {{15, 5}}},
        AreaCase{"EndJustShortOfACornerMeetsIt",
                 "0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0.00005 0.00003\n",
                 {{5, 5}, {0.1, 0.1}},
                 {{-1, 5}}},
        AreaCase{"EndJustShortOfALineTouchesIt",
                 "0 0 10 0\n10 0 10 12\n0 0 0 10\n0 10 9.99995 10\n",
                 {{5, 5}, {9.9, 9.9}},
                 {{5, 11}}},
        AreaCase{"ArcTouchingALineWithinAPieceClosesTheArea",
                 "5 0 5 20\n10 5 5 0\nci 10 10 5 150 270 1 0\n",
                 {{6, 3}, {5.3, 5}},
                 {{6, 16}, {4, 3}}},
        AreaCase{"ThreeCirclesTouchingEncloseTheGapBetweenThem",
                 "ci 0 0 5\nci 10 0 5\nci 5 8.660254037844387 5\n",
                 {{5, 2.887}, {0, 0}},
                 {{5, -1}, {5, 14}}},
        AreaCase{"DShapeTouchingItsDiscWithinAPieceStaysAHole",
                 "ci 3 0 6\nci 0 0 3 105 225 1 0\n"
                 "-2.121320343559643 -2.1213203435596424 -0.7764571353075626 2.897777478867205\n",
                 {{5, 0}, {0, -4}},
                 {{-2.5, 0.3}, {-2.95, 0.01}}},
        AreaCase{"EndFartherFromALineLeavesItOpen",
                 "0 0 10 0\n10 0 10 12\n0 0 0 10\n0 10 9.9997 10\n",
                 {},
                 {{5, 5}, {5, 11}}}),
    CaseName());

}  // namespace
}  // namespace kanvo4::test
