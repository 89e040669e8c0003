#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/CheckerFigure.h"
#include "support/CorpusRandom.h"
#include "support/FaceWalks.h"
#include "support/Figure.h"
#include "support/FillChecker.h"
#include "support/FillRecords.h"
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

// A plate with an elliptic hole (20 by 10 about (50, 30)): five pieces of
// 72 degrees, the hole bounded by their tangents, the corners between the
// tangents and the ellipse filled back by the arc records.
constexpr const char* kEllipticHole =
    "0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\nci 50 30 20 0 360 0.5 0\r\n";
// Cut at the hole's long axis: each half fanned out to the plate's corners.
constexpr const char* kEllipticHoleTriangles =
    "sl 0 30 25.27864 30 0 60\r\nsl 25.27864 30 33.81966 35.877853 0 60\r\n"
    "sl 33.81966 35.877853 42.36068 41.755705 0 60\r\nsl 42.36068 41.755705 100 60 0 60\r\n"
    "sl 42.36068 41.755705 56.18034 39.510565 100 60\r\n"
    "sl 56.18034 39.510565 70 37.265425 100 60\r\n"
    "sl 70 37.265425 70 30 100 60\r\nsl 70 30 100 30 100 60\r\n"
    "sl 0 30 25.27864 30 0 0\r\nsl 25.27864 30 33.81966 24.122147 0 0\r\n"
    "sl 33.81966 24.122147 42.36068 18.244295 0 0\r\nsl 42.36068 18.244295 100 0 0 0\r\n"
    "sl 42.36068 18.244295 56.18034 20.489435 100 0\r\n"
    "sl 56.18034 20.489435 70 22.734575 100 0\r\n"
    "sl 70 22.734575 70 30 100 0\r\nsl 70 30 100 30 100 0\r\n";
constexpr const char* kEllipticHoleArcs =
    "sc 50 30 20 0.5 0 0.000000 1.256637 -1\r\nsc 50 30 20 0.5 0 1.256637 1.256637 -1\r\n"
    "sc 50 30 20 0.5 0 2.513274 1.256637 -1\r\nsc 50 30 20 0.5 0 3.769911 1.256637 -1\r\n"
    "sc 50 30 20 0.5 0 5.026548 1.256637 -1\r\n";
// The same records filling the segments inside the hole instead.
constexpr const char* kEllipticHoleSegments =
    "sc 50 30 20 0.5 0 0.000000 1.256637 5\r\nsc 50 30 20 0.5 0 1.256637 1.256637 5\r\n"
    "sc 50 30 20 0.5 0 2.513274 1.256637 5\r\nsc 50 30 20 0.5 0 3.769911 1.256637 5\r\n"
    "sc 50 30 20 0.5 0 5.026548 1.256637 5\r\n";

// Half an ellipse standing on its major axis (tilt 90: 20 tall, 10 wide),
// closed by the line on its chord: three 60-degree pieces.
constexpr const char* kHalfEllipse = "ci 0 0 10 0 180 0.5 90\r\n0 -10 0 10\r\n";
constexpr const char* kHalfEllipseTriangles =
    "sl 0 10 -4.330127 5 -4.330127 -5\r\nsl 0 10 -4.330127 -5 0 -10\r\n";
// Their segments: the tilt apart in radians, the starts without it.
constexpr const char* kHalfEllipseArcs =
    "sc 0 0 10 0.5 1.570796 0 1.047198 5\r\nsc 0 0 10 0.5 1.570796 1.047198 1.047198 5\r\n"
    "sc 0 0 10 0.5 1.570796 2.094395 1.047198 5\r\n";
constexpr const char* kHalfEllipseArcsTiltedTwice =
    "sc 0 0 10 0.5 1.570796 1.570796 1.047198 5\r\nsc 0 0 10 0.5 1.570796 2.617994 1.047198 5\r\n"
    "sc 0 0 10 0.5 1.570796 3.665191 1.047198 5\r\n";
// The segments of the circle round it.
constexpr const char* kHalfEllipseCircleArcs =
    "sc 0 0 10 1 0 1.570796 1.047198 5\r\nsc 0 0 10 1 0 2.617994 1.047198 5\r\n"
    "sc 0 0 10 1 0 3.665191 1.047198 5\r\n";

// At "/W2": six pieces of 30 degrees.
const std::string kHalfEllipseW2Triangles =
    "sl 0 10 -2.5 8.660254 -4.330127 5\r\nsl 0 10 -4.330127 5 -5 0\r\n"
    "sl 0 10 -5 0 0 -10\r\nsl -5 0 -4.330127 -5 0 -10\r\n"
    "sl -4.330127 -5 -2.5 -8.660254 0 -10\r\n";
const std::string kHalfEllipseW2Arcs =
    "sc 0 0 10 0.5 1.570796 0 0.523599 5\r\n"
    "sc 0 0 10 0.5 1.570796 0.523599 0.523599 5\r\n"
    "sc 0 0 10 0.5 1.570796 1.047198 0.523599 5\r\n"
    "sc 0 0 10 0.5 1.570796 1.570796 0.523599 5\r\n"
    "sc 0 0 10 0.5 1.570796 2.094395 0.523599 5\r\n"
    "sc 0 0 10 0.5 1.570796 2.617994 0.523599 5\r\n";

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
        FillCase{"EllipticHoleWithCornerRecordsIsClean", kEllipticHole, "",
                 std::string(kEllipticHoleTriangles) + kEllipticHoleArcs, false, false, false},
        FillCase{"EllipticHoleWithoutCornerRecordsIsOpen", kEllipticHole, "",
                 kEllipticHoleTriangles, true, false, false},
        FillCase{"EllipticHoleWithSegmentRecordsIsFilledInside", kEllipticHole, "",
                 std::string(kEllipticHoleTriangles) + kEllipticHoleSegments, true, true, false},
        FillCase{"HalfEllipseWithItsSegmentRecordsIsClean", kHalfEllipse, "",
                 std::string(kHalfEllipseTriangles) + kHalfEllipseArcs, false, false, false},
        FillCase{"HalfEllipseWithoutSegmentRecordsIsOpen", kHalfEllipse, "", kHalfEllipseTriangles,
                 true, false, false},
        FillCase{"HalfEllipseWithTheTiltAlsoInTheStartsIsWrong", kHalfEllipse, "",
                 std::string(kHalfEllipseTriangles) + kHalfEllipseArcsTiltedTwice, true, true,
                 true},
        FillCase{"HalfEllipseWithItsCirclesSegmentsIsWrong", kHalfEllipse, "",
                 std::string(kHalfEllipseTriangles) + kHalfEllipseCircleArcs, true, true, false},
        FillCase{"HalfEllipseAtW2WithItsSixSegmentsIsClean", kHalfEllipse, "/W2",
                 kHalfEllipseW2Triangles + kHalfEllipseW2Arcs, false, false, false},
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
}

// Ratio text whose number is 1 is a circle arc, its tilt added to its
// angles; any other positive finite ratio an elliptic arc, cut alike, whose
// angles lie on the unflattened circle; anything else adds nothing.
TEST(FillCheckerFigure, ReadsEllipsesAndTheirRatioText) {
  for (const char* ratio : {"0", "-1", "nan", "inf", "x"}) {
    EXPECT_EQ(ReadCheckerFigure(std::string("ci 0 0 1 0 180 ") + ratio + " 0\n", "").arcs.size(),
              0u)
        << ratio;
  }
  for (const char* ratio : {"1.0", "1.000000", "1."}) {
    const CheckerFigure circle =
        ReadCheckerFigure(std::string("ci 0 0 10 0 90 ") + ratio + " 30\n", "");
    ASSERT_EQ(circle.arcs.size(), 2u) << ratio;
    EXPECT_FALSE(circle.arcs[0].Elliptic());
    EXPECT_NEAR(circle.arcs[0].first.x, 8.660254, 1e-6);
    EXPECT_NEAR(circle.arcs[1].second.x, -5.0, 1e-6);
  }
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1 0 180 2 0\n", "").arcs.size(), 3u);
  EXPECT_EQ(ReadCheckerFigure("ci 0 0 1 0 360 0.5 0\n", "/W2").arcs.size(), 10u);
  // Degrees turn into radians with pi taken as 3.1415926535, as the
  // program reads them: a quarter turn falls 4.5e-11 radians short.
  const CheckerFigure half = ReadCheckerFigure(kHalfEllipse, "");
  ASSERT_EQ(half.arcs.size(), 3u);
  EXPECT_NEAR(half.arcs[0].first.x, 0.0, 1e-9);
  EXPECT_NEAR(half.arcs[0].first.y, 10.0, 1e-12);
  EXPECT_NEAR(half.arcs[0].second.x, -4.330127, 1e-6);
  EXPECT_NEAR(half.arcs[0].second.y, 5.0, 1e-9);
  EXPECT_NEAR(half.arcs[2].second.y, -10.0, 1e-12);
  // Tall: the ratio above 1 makes the second axis the longer.
  const CheckerFigure tall = ReadCheckerFigure("ci 0 0 2 90 180 3 0\n", "");
  ASSERT_EQ(tall.arcs.size(), 2u);
  EXPECT_NEAR(tall.arcs[0].first.y, 6.0, 1e-12);
}

// An elliptic "sc" record: field 4 the ratio, 5 the tilt in radians, 6 the
// start on the unflattened circle; a ratio of 0 or below is no record.
TEST(FillCheckerRecords, ReadsEllipticArcRecords) {
  const FillRecords records = ReadFillRecords(
      "sc 0 0 10 0.5 1.570796 0 1.047198 5\nsc 0 0 10 0 0 0 1 5\nsc 0 0 10 -2 0 0 1 -1\n");
  ASSERT_EQ(records.arcs.size(), 1u);
  EXPECT_EQ(records.badLines, 2u);
  const ArcShape& shape = records.arcs[0].shape;
  EXPECT_NEAR(shape.Start().x, 0.0, 1e-5);
  EXPECT_NEAR(shape.Start().y, 10.0, 1e-5);
  EXPECT_NEAR(shape.End().x, -4.330127, 1e-5);
  EXPECT_NEAR(shape.End().y, 5.0, 1e-5);
  EXPECT_TRUE(records.arcs[0].Covers({-3.0, 7.0}));
  EXPECT_FALSE(records.arcs[0].Covers({-2.0, 7.0}));
  EXPECT_FALSE(records.arcs[0].Covers({-2.7, 9.3}));
  // The tangent corner of the same piece: its tangents meet at the affine
  // image of the circle's tangent crossing.
  const ArcShape piece({0, 0}, 10, 0.0, 1.047198, 0.5, 1.570796);
  const double apex = 10.0 / std::cos(0.523599);
  EXPECT_NEAR(piece.Corners()[1].x, -0.5 * apex * std::sin(0.523599), 1e-5);
  EXPECT_NEAR(piece.Corners()[1].y, apex * std::cos(0.523599), 1e-5);
  EXPECT_TRUE(piece.InTangentCorner({-2.7, 9.3}));
  EXPECT_FALSE(piece.InTangentCorner({-3.0, 7.0}));
}

// A circle's last piece ends a rounding error from its first start: the
// joined ends become the smallest of them (x first, then y), as in the
// program; far ends stay where they are.
TEST(FillCheckerParts, SnapEndsJoinsNearEndsOntoTheSmallest) {
  JoinRule rule(JoinReaches{{1e-5, 1e-5}, {1e-5, 1e-5}, {1e-5, 1e-5}}, false);
  const std::vector<Segment> snapped =
      SnapEnds({{{0, 0}, {1, 0}}, {{1, 1e-7}, {2, 0}}, {{2, 0.001}, {0, -1e-8}}}, rule);
  EXPECT_EQ(snapped[1].a.y, 0.0);
  EXPECT_EQ(snapped[0].a.y, -1e-8);
  EXPECT_EQ(snapped[2].b.y, -1e-8);
  EXPECT_EQ(snapped[2].a.y, 0.001);
  EXPECT_FALSE(rule.Undecided());
}

// Ends exactly the joining distance apart, as typed: the distance is
// undecided, and the checker notes it, so that both ways are drawn.
TEST(FillCheckerParts, EndsTheJoiningDistanceApartAreUndecided) {
  JoinRule tight = JoinRule::Tight(10.0);
  const std::vector<Segment> apart = SnapEnds({{{0, 0}, {1, 0}}, {{1.0001, 0}, {2, 0}}}, tight);
  EXPECT_EQ(apart[1].a.x, 1.0001);
  EXPECT_TRUE(tight.Undecided());
  JoinRule loose = JoinRule::Loose(10.0);
  const std::vector<Segment> joined = SnapEnds({{{0, 0}, {1, 0}}, {{1.0001, 0}, {2, 0}}}, loose);
  EXPECT_EQ(joined[1].a.x, 1.0);
}

// A line bent through one end is not bent further towards the next: each
// end is measured against the line as drawn.
TEST(FillCheckerParts, CutAtNearEndsMeasuresAgainstTheLineAsDrawn) {
  JoinRule rule = JoinRule::Tight(10.0);
  const std::vector<Segment> cut = CutAtNearEnds(
      {{{0, 0}, {10, 0}}}, {false}, {{{5, 0.00009}, false}, {{5.5, 0.00015}, false}}, rule);
  ASSERT_EQ(cut.size(), 2U);
  EXPECT_EQ(cut[0].b.x, 5.0);
  EXPECT_FALSE(rule.Undecided());
}

// Which points a figure encloses: an odd number of bounded faces' outer
// rings around them. Crossings divide, ends join, and curves that touch
// without crossing pass each other; a face's boundary that comes back to a
// point where its curves meet is split there into rings, and lines with one
// face on both sides belong to no ring. Ends within the program's joining distance of another
// end or of a line meet it, and an arc that close to a line or another
// circle touches it.
struct AreaCase {
  std::string name;
  std::string figure;
  std::vector<Point> filled;
  std::vector<Point> empty;
  std::string argument = "";
};

class FilledAreaCases : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FilledAreaCases, FillsOddlyEnclosedPointsOnly) {
  const AreaCase& c = GetParam();
  JoinRule rule = JoinRule::Tight(100.0);
  const FilledArea area(ReadCheckerFigure(c.figure, c.argument), rule, 100.0);
  EXPECT_FALSE(rule.Undecided());
  for (const Point& p : c.filled) EXPECT_TRUE(area.Contains(p)) << p.x << " " << p.y;
  for (const Point& p : c.empty) EXPECT_FALSE(area.Contains(p)) << p.x << " " << p.y;
}

const std::string kDiamondHole = "5 0 7 2\n7 2 5 4\n5 4 3 2\n3 2 5 0\n";
const std::string kPlate16 = "0 0 16 0\n16 0 16 16\n16 16 0 16\n0 16 0 0\n";
// Tangent to the plate's left side at (0, 6); the leader from the plate's
// corner ends on it at (2.4, 4.8).
const std::string kTangentHole = "ci 1.5 6 1.5\n";
const std::string kCornerLeader = "16 0 2.4 4.8\n";
const std::string kPlate40 = "0 0 40 0\n40 0 40 30\n40 30 0 30\n0 30 0 0\n";
// Touching each other at (20, 3) and the plate's bottom side at (17, 0)
// and (23, 0).
const std::string kTwoTouchingHoles = "ci 17 3 3\nci 23 3 3\n";
// Apex at (5, 10) on the top side, base along the bottom side.
const std::string kHangingTriangle = "2 0 8 0\n8 0 5 10\n5 10 2 0\n";
// A 16 by 16 plate whose bottom side is two lines meeting at (8, 0).
const std::string kSplitSidePlate = "0 0 8 0\n8 0 16 0\n16 0 16 16\n16 16 0 16\n0 16 0 0\n";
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
        // The arc touches the line at (5, 10) and passes it: the area
        // between them stays open there, as it would not if their
        // polylines crossed.
        AreaCase{"ArcTouchingALineWithinAPieceLeavesTheAreaOpen",
                 "5 0 5 20\n10 5 5 0\nci 10 10 5 150 270 1 0\n",
                 {},
                 {{6, 3}, {5.3, 5}, {6, 16}, {4, 3}}},
        AreaCase{"ThreeCirclesTouchingEncloseNoGapBetweenThem",
                 "ci 0 0 5\nci 10 0 5\nci 5 8.660254037844387 5\n",
                 {{0, 0}, {10, 0}, {5, 8.66}},
                 {{5, 2.887}, {5, -1}, {5, 14}}},
        AreaCase{"DShapeTouchingItsDiscWithinAPieceStaysAHole",
                 "ci 3 0 6\nci 0 0 3 105 225 1 0\n"
                 "-2.121320343559643 -2.1213203435596424 -0.7764571353075626 2.897777478867205\n",
                 {{5, 0}, {0, -4}},
                 {{-2.5, 0.3}, {-2.95, 0.01}}},
        AreaCase{"EllipseTouchingALineWithinAPieceLeavesTheAreaOpen",
                 "5 -5 5 25\n10 0 5 -5\nci 10 10 5 150 270 2 0\n",
                 {},
                 {{6, 2}, {5.3, 5}, {6, 16}, {4, 0}, {5.1, 13}}},
        AreaCase{"HalfEllipseOnItsChord",
                 kHalfEllipse,
                 {{-4.5, 0}, {-0.5, 9.9}, {-2, -9}},
                 {{-4.5, 6}, {0.5, 0}, {-5.5, 0}}},
        AreaCase{"TiltedEllipseHoleInAPlate",
                 "0 0 100 0\n100 0 100 60\n100 60 0 60\n0 60 0 0\nci 50 30 20 0 360 0.25 45\n",
                 {{10, 10}, {40, 40}, {60, 20}},
                 {{60, 40}, {40, 20}, {50, 30}}},
        AreaCase{"EndFartherFromALineLeavesItOpen",
                 "0 0 10 0\n10 0 10 12\n0 0 0 10\n0 10 9.9997 10\n",
                 {},
                 {{5, 5}, {5, 11}}},
        // The ellipse lies inside its circle, touching it at the end of its
        // long axis, where the circle's pieces meet.
        AreaCase{"EllipticDShapeTouchingItsDiscAtAnAxisEndStaysAHole",
                 "ci 11 11 2.5\nci 11 11 2.5 300 435 0.5 0\n"
                 "12.25 9.917468245269452 11.647047612756301 12.207407282861336\n",
                 {{11, 11}, {12.8, 12.2}, {13.45, 11.3}},
                 {{13, 11}, {13.3, 11}, {14, 11}},
                 "/W7"},
        // Two ellipses of one centre, a flat one inside a tall one touching
        // it at both ends of its long axis: the touches close neither
        // crescent between them, and the upper one is open anyway (no arc
        // runs from 135 to 150 degrees). The square in the lower crescent
        // is an area of its own.
        AreaCase{
            "CrescentsBetweenTwoEllipsesStayOpenAtTheirTouches",
            "ci 10 10 5.5 150 135 0.5 0\nci 10 10 5.5 150 135 10 0\n"
            "12 1 14 1\n14 1 14 3\n14 3 12 3\n12 3 12 1\n",
            {{13, 2}},
            {{10, 0}, {5, 8.5}, {4.6, 9.3}, {15.4, 9.3}, {10, 15}, {4.6, 10.7}, {10, 8}, {20, 10}}},
        // A disc and a turned ellipse touching from outside, a line from
        // the one to the other: the gap between them stays open at the
        // touch, and the line has it on both sides.
        AreaCase{"GapBetweenADiscAndAnEllipseTouchingItFromOutside",
                 "ci 0 0 5\nci 6.3639610306789285 6.3639610306789285 4 0 360 0.5 45\n"
                 "5 0 7.7781745930520225 4.949747468305833\n",
                 {{0, 0}, {6.4, 6.4}},
                 {{5.5, 2.5}, {4.3, 3.0}, {3.5, 6}, {8, 1}}},
        // Two arcs of one ellipse from one end, each closed by its chord:
        // their polylines, cut at other places, leave that end together,
        // one end of the ellipse, where both chords end too.
        AreaCase{"TwoSegmentsOfOneEllipseFromOneEnd",
                 "ci 11 11 2.5 300 405 0.75 300\n"
                 "10.21875 9.105569429221541 13.032081793412798 10.1319815181229\n"
                 "ci 11 11 2.5 300 435 0.75 300\n"
                 "10.21875 9.105569429221541 12.891991875886541 11.345195792040968\n",
                 {{12, 9.3}, {12.8, 10.5}},
                 {{11, 11}, {10, 12}}},
        AreaCase{"CircleInscribedInASquareIsARoundHole",
                 kSquare + std::string("ci 5 5 5\n"),
                 {{0.3, 0.3}, {9.7, 0.3}, {9.7, 9.7}, {0.3, 9.7}},
                 {{5, 5}, {5, 0.3}, {9.7, 5}, {5, 9.7}, {0.3, 5}}},
        AreaCase{"RoundHoleTangentToThePlateAndJoinedToItByALeader",
                 kPlate16 + kTangentHole + kCornerLeader,
                 {{8, 8}, {0.2, 3}, {0.2, 9}, {3.5, 6}, {2, 4}},
                 {{1.5, 6}, {0.2, 6}, {1.5, 7.4}, {2.2, 5}}},
        AreaCase{"TwoRoundHolesTouchingEachOtherAndThePlateSide",
                 kPlate40 + kTwoTouchingHoles,
                 {{10, 10}, {20, 0.5}, {20, 5.5}, {14.5, 0.5}},
                 {{17, 3}, {23, 3}, {17, 0.3}, {19.8, 3}, {20.2, 3}}},
        // Where the plate's side runs on through the corner, the square
        // passes it; where two sides end there, all four ends meet and the
        // plate's ring is split at the corner. A hole either way.
        AreaCase{"SquareHoleStandingOnItsCornerWhereTwoSidesMeet",
                 "0 0 5 0\n5 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n" + kDiamondHole,
                 {{1, 1}, {9, 9}, {5, 7}, {4, 0.5}, {6, 0.5}},
                 {{5.2, 1.9}, {5, 0.5}}},
        // The triangle touches the top side by its apex: the rooms beside it
        // are one area, round it, and the triangle another.
        AreaCase{"TriangleHangingByItsApexWithItsBaseOnTheBottomSide",
                 kSquare + kHangingTriangle,
                 {{1, 5}, {9, 5}, {5, 3}, {5, 9.5}, {3.5, 9.5}, {6.5, 9.5}},
                 {{5, -1}, {11, 5}, {5, 11}}},
        AreaCase{"FourRoomsOfTwoCrossingWalls",
                 kSquare + std::string("0 5 10 5\n5 0 5 10\n"),
                 {{2, 2}, {8, 2}, {2, 8}, {8, 8}},
                 {{12, 5}}},
        AreaCase{"SideDrawnAsTwoLinesMeetingWhereARoundHoleTouchesIt",
                 kSplitSidePlate + std::string("ci 8 3 3\n"),
                 {{8, 8}, {5, 0.3}, {11, 0.3}},
                 {{8, 3}, {8, 0.3}, {6, 2}}}),
    CaseName());

// The size of the filled area within [low, high] in y: each of `rows`
// rows, at its middle, filled between every other crossing of the
// boundary.
double FilledSize(const FilledArea& area, double low, double high, int rows) {
  const double height = (high - low) / rows;
  double size = 0.0;
  std::vector<double> xs;
  for (int row = 0; row < rows; ++row) {
    const double y = low + (row + 0.5) * height;
    xs.clear();
    for (const Segment& s : area.Boundary()) {
      if ((s.a.y > y) != (s.b.y > y)) {
        xs.push_back(s.a.x + (y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) size += (xs[k + 1] - xs[k]) * height;
  }
  return size;
}

struct SizeCase {
  std::string name;
  std::string figure;
  double low;
  double high;
  double size;
};

class FilledAreaSizes : public ::testing::TestWithParam<SizeCase> {};

// The whole area, so that no face anywhere is filled or left out wrongly.
TEST_P(FilledAreaSizes, FillsTheAreaOfItsFaces) {
  const SizeCase& c = GetParam();
  JoinRule rule = JoinRule::Tight(100.0);
  const FilledArea area(ReadCheckerFigure(c.figure, ""), rule, 100.0);
  EXPECT_NEAR(FilledSize(area, c.low, c.high, 4000), c.size, 1e-3 * c.size);
}

constexpr double kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    FillCheckerTouchingCurves, FilledAreaSizes,
    ::testing::Values(SizeCase{"CircleInscribedInASquare", kSquare + std::string("ci 5 5 5\n"), 0,
                               10, 100 - 25 * kPi},
                      SizeCase{"RoundHoleTangentToThePlateWithALeader",
                               kPlate16 + kTangentHole + kCornerLeader, 0, 16, 256 - 2.25 * kPi},
                      SizeCase{"TwoRoundHolesTouchingEachOtherAndThePlateSide",
                               kPlate40 + kTwoTouchingHoles, 0, 30, 1200 - 18 * kPi},
                      SizeCase{"TriangleHangingByItsApex", kSquare + kHangingTriangle, 0, 10, 100},
                      SizeCase{"SideDrawnAsTwoLinesMeetingWhereARoundHoleTouchesIt",
                               kSplitSidePlate + std::string("ci 8 3 3\n"), 0, 16, 256 - 9 * kPi},
                      SizeCase{"ThreeCirclesTouching",
                               "ci 0 0 5\nci 10 0 5\nci 5 8.660254037844387 5\n", -5, 13.67,
                               75 * kPi}),
    CaseName());

// The edges at one vertex, counter-clockwise, each given by the curves
// along it and the way it leaves along them, and the group each edge falls
// in (the first edge of its group).
struct VertexCase {
  std::string name;
  std::vector<std::vector<EdgeCurve>> leaving;
  std::vector<std::size_t> groups;
};

class VertexGroups : public ::testing::TestWithParam<VertexCase> {};

TEST_P(VertexGroups, MeetWhereCurvesEndOrCross) {
  EXPECT_EQ(GroupsAtVertex(GetParam().leaving), GetParam().groups);
}

// Leaving the vertex the curve's way, or back along it.
constexpr bool kOn = true;
constexpr bool kBack = false;

// A line ending on another where a stray line (bounding no face) ends too:
// still a T, all one group; were the stray line a side, a corner resting.
TEST(FillCheckerVertexGroups, AnEndOnATailIsNotCounted) {
  const std::vector<std::vector<EdgeCurve>> leaving{
      {{0, kOn}}, {{1, kOn}}, {{2, kOn}}, {{0, kBack}}};
  EXPECT_EQ(GroupsAtVertex(leaving, {true, true, false, true}),
            (std::vector<std::size_t>{0, 0, 0, 0}));
  EXPECT_EQ(GroupsAtVertex(leaving, {true, true, true, true}),
            (std::vector<std::size_t>{0, 1, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    FillCheckerVertices, VertexGroups,
    ::testing::Values(
        VertexCase{
            "TwoLinesCrossing", {{{0, kOn}}, {{1, kOn}}, {{0, kBack}}, {{1, kBack}}}, {0, 0, 0, 0}},
        // A line east and west, a circle touching it from above.
        VertexCase{"CircleTouchingALine",
                   {{{0, kOn}}, {{1, kOn}}, {{1, kBack}}, {{0, kBack}}},
                   {0, 1, 1, 0}},
        VertexCase{"LineEndingOnALine", {{{0, kOn}}, {{1, kOn}}, {{0, kBack}}}, {0, 0, 0}},
        VertexCase{"SquaresCornerOnASide",
                   {{{0, kOn}}, {{1, kBack}}, {{2, kOn}}, {{0, kBack}}},
                   {0, 1, 1, 0}},
        // Two ends either side of a line passing: they cross it.
        VertexCase{
            "CornerAcrossALine", {{{0, kOn}}, {{1, kOn}}, {{0, kBack}}, {{2, kOn}}}, {0, 0, 0, 0}},
        VertexCase{
            "FourEndsMeeting", {{{0, kOn}}, {{1, kBack}}, {{2, kOn}}, {{3, kBack}}}, {0, 0, 0, 0}},
        VertexCase{"TwoCirclesTouchingTwoLinesCrossing",
                   {{{0, kOn}},
                    {{1, kOn}},
                    {{1, kBack}},
                    {{2, kOn}},
                    {{0, kBack}},
                    {{3, kOn}},
                    {{3, kBack}},
                    {{2, kBack}}},
                   {0, 1, 1, 0, 0, 5, 5, 0}},
        // Curves drawn along one another are one line.
        VertexCase{"LinesSharingAnEdge",
                   {{{0, kOn}, {1, kOn}},
                    {{2, kOn}},
                    {{2, kBack}},
                    {{0, kBack}},
                    {{3, kOn}},
                    {{3, kBack}},
                    {{1, kBack}}},
                   {0, 1, 1, 0, 4, 4, 0}},
        // Two arcs of one circle starting at a line's end, their polylines
        // apart: one end, which with the line's makes a corner resting on
        // the line below.
        VertexCase{"ArcsOfOneCircleStartingTogetherAreOneEnd",
                   {{{3, kOn}}, {{0, kOn}}, {{0, kOn}}, {{1, kOn}}, {{3, kBack}}},
                   {0, 1, 1, 1, 0}},
        // An arc starting where another arc of its circle passes: the
        // circle goes on, touching the line below.
        VertexCase{"ArcStartingWhereItsCirclePasses",
                   {{{1, kOn}}, {{0, kOn}}, {{0, kOn}}, {{0, kBack}}, {{1, kBack}}},
                   {0, 1, 1, 1, 0}},
        VertexCase{"ArcsOfOneCircleEndingWithALinePassing",
                   {{{0, kOn}}, {{0, kOn}}, {{0, kOn}}, {{1, kOn}}, {{1, kBack}}},
                   {0, 0, 0, 0, 0}},
        VertexCase{"EdgesOfNoCurveAreEnds",
                   {{{0, kOn}}, {}, {}, {{0, kBack}}, {{1, kOn}}, {{1, kBack}}},
                   {0, 1, 1, 0, 4, 4}},
        VertexCase{"CrossingsChainedAround",
                   {{{0, kOn}}, {{1, kOn}}, {{0, kBack}}, {{2, kOn}}, {{1, kBack}}, {{2, kBack}}},
                   {0, 0, 0, 0, 0, 0}},
        VertexCase{"NestedAndSideBySide",
                   {{{0, kOn}}, {{1, kOn}}, {{1, kBack}}, {{0, kBack}}, {{2, kOn}}, {{2, kBack}}},
                   {0, 1, 1, 0, 4, 4}}),
    CaseName());

// Groups that interleave, joined until none do, checked against joining
// any two that interleave, pair after pair, on random vertices.
TEST(FillCheckerVertexGroups, JoinEveryCrossingOnce) {
  CorpusRandom random(20240611);
  for (int round = 0; round < 300; ++round) {
    const std::size_t curveCount = 1 + random.Below(12);
    std::vector<std::vector<EdgeCurve>> leaving;
    for (std::size_t c = 0; c < curveCount; ++c) {
      for (const bool way : {kOn, kBack}) {
        const auto at = static_cast<std::ptrdiff_t>(random.Below(leaving.size() + 1));
        leaving.insert(leaving.begin() + at, std::vector<EdgeCurve>{{c, way}});
      }
    }
    std::vector<std::size_t> expected(leaving.size());
    for (std::size_t i = 0; i < leaving.size(); ++i) {
      for (std::size_t j = 0; j <= i; ++j) {
        if (leaving[j][0].curve == leaving[i][0].curve) {
          expected[i] = j;
          break;
        }
      }
    }
    const auto interleave = [&](std::size_t a, std::size_t b) {
      // Some edge of b between two of a's, and some outside them.
      for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t j = i + 1; j < expected.size(); ++j) {
          if (expected[i] != a || expected[j] != a) continue;
          bool inside = false;
          bool outside = false;
          for (std::size_t k = 0; k < expected.size(); ++k) {
            if (expected[k] != b) continue;
            (k > i && k < j ? inside : outside) = true;
          }
          if (inside && outside) return true;
        }
      }
      return false;
    };
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t a = 0; a < expected.size() && !joined; ++a) {
        for (std::size_t b = a + 1; b < expected.size() && !joined; ++b) {
          if (expected[a] != a || expected[b] != b || !interleave(a, b)) continue;
          for (std::size_t& group : expected) group = group == b ? a : group;
          joined = true;
        }
      }
    }
    EXPECT_EQ(GroupsAtVertex(leaving), expected) << "round " << round;
  }
}

}  // namespace
}  // namespace kanvo4::test
