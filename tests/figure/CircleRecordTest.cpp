/*
 * Reads "ci" lines through a StagedFill and checks how they are cut into arc pieces. The run
 * argument is set first, SetPool then reads the lines, and the results are looked up in the arc
 * list and in the pool, where a piece's chord stands as an edge. Two tables cover circles and
 * ellipses; the single tests check points, chord direction and indexes. A rejected line shows as
 * an empty arc list and pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/Figure.h"

namespace kanvo4 {
namespace {

struct CircleCase {
  std::string name;
  std::string argument;
  std::string line;
  std::size_t pieces;
  double sweep;
  std::vector<double> startAngles;  // of the first pieces, as stored
  // Must be as long as startAngles, whose size alone guards the reads of both.
  std::vector<double> endAngles;
};

class CircleRecordTable : public ::testing::TestWithParam<CircleCase> {
 protected:
  // The arc list after reading the case's line.
  const std::vector<ArcRecord>& Parse() {
    // The factor shapes the cut, so it has to be in place before SetPool reads the line.
    figure.runArgument = GetParam().argument;
    figure.SetPool({}, {GetParam().line});
    return figure.arcs;
  }

  test::StagedFill figure;
};

TEST_P(CircleRecordTable, CutsIntoPieces) {
  const CircleCase& c = GetParam();
  const std::vector<ArcRecord>& arcs = Parse();
  const std::vector<Edge>& pool = figure.pool;
  ASSERT_EQ(arcs.size(), c.pieces);
  ASSERT_EQ(pool.size(), c.pieces);
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const ArcRecord& piece = arcs[i];
    EXPECT_EQ(piece.sweep, c.sweep) << i;
    if (i < c.startAngles.size()) {
      EXPECT_EQ(piece.startAngle, c.startAngles[i]) << i;
      EXPECT_EQ(piece.endAngle, c.endAngles[i]) << i;
    }
    EXPECT_EQ(piece.fillCode, ARC_FILL_SEGMENT);
    EXPECT_EQ(piece.axisRatio, 1.0);
    EXPECT_EQ(piece.tilt, 0.0);
    EXPECT_EQ(piece.chord.arcIndex, static_cast<std::int32_t>(i));
    EXPECT_EQ(piece.chord.kind, EDGE_BOUNDARY);
    EXPECT_TRUE(piece.chord.start <= piece.chord.end) << i;
    EXPECT_TRUE(pool[i] == piece.chord) << i;
    EXPECT_EQ(pool[i].arcIndex, piece.chord.arcIndex);
  }
}

// An arc gets one piece more than the whole quarter turns in its sweep, times the factor: 90
// degrees give 2 pieces of 45, 450 give 6 of 75. A line without angles gives 4 times the factor,
// so "/Wa", read as 10, gives 40. The factor is capped at 1000; 360 degrees then still give 5000
// pieces, while 450 would need 6000 and give none. An end below the start gains a turn: 300 to 30
// sweeps 90, and the last end, 390, is stored as 30. With ratio 1 the tilt is added to the angles.
INSTANTIATE_TEST_SUITE_P(
    Lines, CircleRecordTable,
    ::testing::Values(
        CircleCase{"FullCircle", "", "ci 0 0 10", 4, 90, {0, 90, 180, 270}, {90, 180, 270, 360}},
        CircleCase{"FactorTwo", "/W2", "ci 0 0 10", 8, 45, {0, 45, 90}, {45, 90, 135}},
        CircleCase{"FactorLetterA", "/Wa", "ci 0 0 10", 40, 9, {0, 9}, {9, 18}},
        CircleCase{"FactorAlone", "/W", "ci 0 0 10", 4, 90, {}, {}},
        CircleCase{"FactorZero", "/W0", "ci 0 0 10", 0, 0, {}, {}},
        CircleCase{"FactorNegative", "/W-3", "ci 0 0 10", 0, 0, {}, {}},
        CircleCase{"FactorNoNumber", "/Wg", "ci 0 0 10", 0, 0, {}, {}},
        CircleCase{"FactorCapped", "/W5000", "ci 0 0 10", 4000, 0.09, {0}, {0.09}},
        CircleCase{"FactorBeyondInteger", "/W99999999999", "ci 0 0 10", 4000, 0.09, {}, {}},
        CircleCase{"OtherArgument", "/J", "ci 0 0 10", 4, 90, {}, {}},
        CircleCase{"QuarterArc", "", "ci 0 0 10 0 90 1 0", 2, 45, {0, 45}, {45, 90}},
        CircleCase{"ArcOverZero", "", "ci 0 0 10 300 30 1 0", 2, 45, {300, 345}, {345, 30}},
        CircleCase{"Tilt", "", "ci 0 0 10 0 45 1 20", 1, 45, {20}, {65}},
        CircleCase{"NoTiltToken", "", "ci 0 0 10 0 45 1", 1, 45, {0}, {45}},
        CircleCase{"RatioWithDecimals", "", "ci 0 0 10 0 90 1.0 0", 2, 45, {0, 45}, {45, 90}},
        CircleCase{"RatioOneWithTilt", "", "ci 0 0 10 0 45 1.000000 20", 1, 45, {20}, {65}},
        CircleCase{"NoRatio", "", "ci 0 0 10 0 90", 0, 0, {}, {}},
        CircleCase{"EqualAngles", "/W3", "ci 0 0 10 30 30 1 0", 3, 0, {30, 30}, {30, 30}},
        CircleCase{"FullTurnArc", "", "ci 0 0 10 0 360 1 0", 5, 72, {0, 72, 144}, {72, 144, 216}},
        CircleCase{"MoreThanATurn", "", "ci 0 0 10 0 450 1 0", 6, 75, {0, 75}, {75, 150}},
        CircleCase{"OnlyTheEndReduced", "", "ci 0 0 10 350 370 1 0", 1, 20, {350}, {10}},
        CircleCase{"TiltCarriesTheStartPastATurn", "", "ci 0 0 10 350 20 1 20", 1, 30, {10}, {40}},
        CircleCase{"AtMostAFullTurnAtTheLargestFactor",
                   "/W1000",
                   "ci 0 0 10 0 360 1 0",
                   5000,
                   0.072,
                   {0},
                   {0.072}},
        CircleCase{"TooManyPieces", "/W1000", "ci 0 0 10 0 450 1 0", 0, 0, {}, {}},
        CircleCase{"HugeAngle", "", "ci 0 0 10 0 1e12 1 0", 0, 0, {}, {}},
        CircleCase{"InfiniteAngle", "", "ci 0 0 10 0 1e400 1 0", 0, 0, {}, {}},
        CircleCase{"NegativeCountAndFactor", "/W-3", "ci 0 0 10 560 0 1 0", 0, 0, {}, {}}),
    test::CaseName());

struct EllipseCase {
  std::string name;
  std::string argument;
  std::string line;
  std::size_t pieces;
  double sweep;
  double ratio;
  double tilt;
  std::vector<double> startAngles;  // of the first pieces: before the tilt
};

class EllipseRecordTable : public ::testing::TestWithParam<EllipseCase> {};

// An elliptic arc is cut as a circle arc of the same angles; its pieces
// keep the ratio and the tilt apart from their angles.
TEST_P(EllipseRecordTable, CutsIntoPiecesKeepingRatioAndTilt) {
  const EllipseCase& c = GetParam();
  test::StagedFill figure;
  figure.runArgument = c.argument;
  figure.SetPool({}, {c.line});
  ASSERT_EQ(figure.arcs.size(), c.pieces);
  ASSERT_EQ(figure.pool.size(), c.pieces);
  for (std::size_t i = 0; i < figure.arcs.size(); ++i) {
    const ArcRecord& piece = figure.arcs[i];
    EXPECT_EQ(piece.sweep, c.sweep) << i;
    EXPECT_EQ(piece.axisRatio, c.ratio) << i;
    EXPECT_EQ(piece.tilt, c.tilt) << i;
    if (i < c.startAngles.size()) {
      EXPECT_EQ(piece.startAngle, c.startAngles[i]) << i;
    }
    // A tilt of 1e300 or a ratio of 1e-300 must still give finite points; one coordinate of the
    // chord and one of the middle are sampled.
    EXPECT_TRUE(std::isfinite(piece.chord.start.x) && std::isfinite(piece.arcMid.y)) << i;
    EXPECT_TRUE(figure.pool[i] == piece.chord) << i;
  }
}

// The count follows the circle rule: 360 degrees give 5 pieces of 72, and factor 2 makes four
// pieces of 22.5 from 90. A ratio above 1 is accepted, but zero, a negative, a word or an overflow
// to infinity rejects the whole line. The tilt is kept as read, even at 1e300, without being
// reduced to one turn.
INSTANTIATE_TEST_SUITE_P(
    Lines, EllipseRecordTable,
    ::testing::Values(
        EllipseCase{"Half", "", "ci 0 0 10 0 90 0.5 30", 2, 45, 0.5, 30, {0, 45}},
        EllipseCase{"RatioAboveOne", "", "ci 1 2 10 0 360 2 0", 5, 72, 2, 0, {0, 72, 144}},
        EllipseCase{"AcrossZero", "", "ci 0 0 10 300 30 0.25 0", 2, 45, 0.25, 0, {300, 345}},
        EllipseCase{"Factor", "/W2", "ci 0 0 10 0 90 0.5 0", 4, 22.5, 0.5, 0, {0, 22.5}},
        EllipseCase{"HugeTilt", "", "ci 0 0 10 0 90 0.5 1e300", 2, 45, 0.5, 1e300, {0}},
        EllipseCase{"TinyRatio", "", "ci 0 0 10 0 90 1e-300 0", 2, 45, 1e-300, 0, {0}},
        EllipseCase{"RatioZero", "", "ci 0 0 10 0 90 0 0", 0, 0, 0, 0, {}},
        EllipseCase{"RatioNegative", "", "ci 0 0 10 0 90 -0.5 0", 0, 0, 0, 0, {}},
        EllipseCase{"RatioNotANumber", "", "ci 0 0 10 0 90 half 0", 0, 0, 0, 0, {}},
        EllipseCase{"RatioInfinite", "", "ci 0 0 10 0 90 1e400 0", 0, 0, 0, 0, {}},
        EllipseCase{"TooManyPieces", "/W1000", "ci 0 0 10 0 450 0.5 0", 0, 0, 0, 0, {}}),
    test::CaseName());

// The semi-axis along the tilt is r, the other r times the ratio; the
// angles lie on the circle before it is flattened and turned.
TEST(CircleRecord, EllipsePointsLieOnTheTurnedEllipse) {
  test::StagedFill figure;
  // With the tilt at 90 the semi-axis of 10 points along y and the other, 10 * 0.5 = 5, along
  // negative x.
  figure.SetPool({}, {"ci 1 2 10 0 90 0.5 90"});
  ASSERT_EQ(figure.arcs.size(), 2u);
  const Edge& first = figure.arcs[0].chord;
  const Edge& second = figure.arcs[1].chord;
  // Angle 0 lies along the tilt, angle 90 across it at half the radius;
  // chords are stored smaller x first.
  const double half = std::sqrt(0.5);
  EXPECT_NEAR(first.end.x, 1.0, 1e-8);
  EXPECT_NEAR(first.end.y, 12.0, 1e-8);
  // The point at 45 degrees: 10 * half along the tilt is added to y, 5 * half across it is taken
  // from x.
  EXPECT_NEAR(first.start.x, 1.0 - 5.0 * half, 1e-8);
  EXPECT_NEAR(first.start.y, 2.0 + 10.0 * half, 1e-8);
  EXPECT_TRUE(second.end == first.start);
  EXPECT_NEAR(second.start.x, -4.0, 1e-8);
  EXPECT_NEAR(second.start.y, 2.0, 1e-8);
}

TEST(CircleRecord, FirstQuarterChordIsStoredSmallerXFirst) {
  test::StagedFill figure;
  figure.SetPool({}, {"ci 0 0 10"});
  const std::vector<ArcRecord>& arcs = figure.arcs;
  ASSERT_EQ(arcs.size(), 4u);
  // Piece 0 runs from (10, 0) at 0 degrees to (0, 10) at 90, so its ends are swapped. The
  // comparison of points allows a small difference, as x here is about 4.5e-10 and not 0.
  EXPECT_TRUE(arcs[0].chord.start == Vec2(0, 10));
  EXPECT_TRUE(arcs[0].chord.end == Vec2(10, 0));
  EXPECT_TRUE(arcs[1].chord.start == Vec2(-10, 0));
  EXPECT_TRUE(arcs[1].chord.end == Vec2(0, 10));
  // The degree factor is not pi / 180, so the quarter point is off the axis.
  EXPECT_DOUBLE_EQ(arcs[0].chord.start.x, 4.489659216976159e-10);
  EXPECT_NEAR(arcs[0].chord.length, std::sqrt(200.0), 1e-9);
}

// The middle point of a piece whose end was reduced past 360 degrees
// lies halfway along the piece, not opposite it.
TEST(CircleRecord, MiddlePointAcrossZero) {
  test::StagedFill figure;
  figure.SetPool({}, {"ci 0 0 10 300 30 1 0"});
  // The second piece starts at 345 and sweeps 45, so its middle lies at 367.5, that is 7.5
  // degrees: 10 * cos and 10 * sin of it. Averaging the stored angles 345 and 30 would give 187.5,
  // on the far side.
  const ArcRecord& second = figure.arcs.at(1);
  EXPECT_DOUBLE_EQ(second.arcMid.x, 9.914448613977395);
  EXPECT_DOUBLE_EQ(second.arcMid.y, 1.3052619203829248);
}

// Equal angles make a piece of no sweep, not a full turn, and its chord and middle fall on one
// point.
TEST(CircleRecord, ZeroSweepGivesZeroLengthChords) {
  test::StagedFill figure;
  figure.SetPool({}, {"ci 3 4 5 30 30 1 0"});
  ASSERT_EQ(figure.arcs.size(), 1u);
  EXPECT_EQ(figure.arcs[0].chord.length, 0.0);
  EXPECT_TRUE(figure.arcs[0].arcMid == figure.arcs[0].chord.start);
}

TEST(CircleRecord, IndexesFollowTheArcListOfThisEngineOnly) {
  // Its four pieces are read first, so a counter shared between figures would start the next one
  // at 4.
  test::StagedFill earlier;
  earlier.SetPool({}, {"ci 0 0 10"});
  test::StagedFill figure;
  figure.SetPool({}, {"ci 0 0 10", "ci 5 5 1 0 90 1 0"});
  std::vector<std::int32_t> indexes;
  for (const ArcRecord& piece : figure.arcs) indexes.push_back(piece.chord.arcIndex);
  EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace kanvo4
