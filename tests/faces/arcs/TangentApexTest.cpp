#include <gtest/gtest.h>

#include <cmath>

#include "faces/arcs/TangentApex.h"
#include "geometry/LineIntersection.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

ArcRecord Piece(Vec2 centre, double radius, double start, double sweep) {
  constexpr double PI = 3.14159265358979323846;
  ArcRecord piece;
  piece.centre = centre;
  piece.radius = radius;
  piece.startAngle = start;
  piece.sweep = sweep;
  const double mid = (start + sweep / 2.0) * PI / 180.0;
  piece.arcMid = Vec2(centre.x + radius * std::cos(mid), centre.y + radius * std::sin(mid));
  return piece;
}

struct ApexCase {
  const char* name;
  double radius;
  double sweep;
};

class TangentApexCases : public testing::TestWithParam<ApexCase> {};

// On the middle radius, r / cos(sweep / 2) from the centre, however small r
// (to the precision of the program's degree factor, 3.1415926535 / 180).
TEST_P(TangentApexCases, LiesWhereTheTangentsCross) {
  constexpr double PI = 3.14159265358979323846;
  const ApexCase& c = GetParam();
  const Vec2 centre(1000.0, -20.0);
  const ArcRecord piece = Piece(centre, c.radius, 30.0, c.sweep);
  const auto apex = TangentApex(piece);
  ASSERT_TRUE(apex.has_value());
  const double distance = std::hypot(apex->x - centre.x, apex->y - centre.y);
  EXPECT_NEAR(distance, c.radius / std::cos(c.sweep / 2.0 * PI / 180.0), 1e-8 * c.radius);
  const double mid = (30.0 + c.sweep / 2.0) * PI / 180.0;
  EXPECT_NEAR((apex->x - centre.x) * std::sin(mid) - (apex->y - centre.y) * std::cos(mid), 0.0,
              1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, TangentApexCases,
                         testing::Values(ApexCase{"QuarterOfRadius20", 20.0, 90.0},
                                         ApexCase{"QuarterOfRadiusFiveHundredths", 0.05, 90.0},
                                         ApexCase{"SixthOfRadiusOneThousandth", 1e-3, 60.0},
                                         ApexCase{"WideOfRadius5", 5.0, 170.0}),
                         test::CaseName());

TEST(TangentApex, NoneWhereTheTangentsDoNotMeet) {
  EXPECT_FALSE(TangentApex(Piece({0, 0}, 1.0, 0.0, 180.0)).has_value());
  EXPECT_FALSE(TangentApex(Piece({0, 0}, 1.0, 0.0, 0.0)).has_value());
  EXPECT_FALSE(TangentApex(Piece({0, 0}, 1.0, 0.0, 270.0)).has_value());
}

// A quarter of a circle as reading cuts it: the peeling engine's apex agrees
// to the last bits and is taken; a tiny piece's is the parallel marker, and
// the true crossing is kept.
TEST(TangentApex, TakesThePeelingEnginesPointWhereItAgrees) {
  test::StagedFill figure;
  figure.SetPool({}, {"ci 50 25 20", "ci 3 3 0.05"});
  const auto big = TangentApex(figure.arcs[0]);
  ASSERT_TRUE(big.has_value());
  const Vec2 peeling = TangentCrossing(figure.arcs[0], figure.arcs[0].chord.start);
  EXPECT_EQ(big->x, peeling.x);
  EXPECT_EQ(big->y, peeling.y);
  EXPECT_NEAR(big->x, 70.0, 1e-6);
  EXPECT_NEAR(big->y, 45.0, 1e-6);
  const auto tiny = TangentApex(figure.arcs[4]);
  ASSERT_TRUE(tiny.has_value());
  EXPECT_NEAR(tiny->x, 3.05, 1e-6);
  EXPECT_NEAR(tiny->y, 3.05, 1e-6);
}

struct DistanceCase {
  const char* name;
  Vec2 apex;
  double distance;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

// From a chord from (0, 0) to (10, 0).
const DistanceCase DISTANCE_CASES[] = {
    {"OverTheMiddle", {5, 0.3}, 0.3},
    {"OverTheChordOffItsMiddle", {9, -0.2}, 0.2},
    {"OnTheChord", {2, 0}, 0.0},
    {"BeyondTheEnd", {13, 4}, 5.0},
    {"BeforeTheStart", {-3, -4}, 5.0},
};

class ApexDistanceCases : public testing::TestWithParam<DistanceCase> {};

TEST_P(ApexDistanceCases, IsTheDistanceToTheChord) {
  ArcRecord piece;
  piece.chord.start = Vec2(0, 0);
  piece.chord.end = Vec2(10, 0);
  EXPECT_NEAR(ApexDistance(piece, GetParam().apex), GetParam().distance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, ApexDistanceCases, testing::ValuesIn(DISTANCE_CASES),
                         test::CaseName());

// A piece of a needle ellipse (ratio 0.0001) as reading cuts it at "/W7":
// its tangents cross far off its chord's middle, along the chord, but
// within a ten-thousandth of the chord itself.
TEST(ApexDistance, OfANeedlePieceIsFarBelowItsDistanceToTheChordsMiddle) {
  test::StagedFill figure;
  figure.runArgument = "/W7";
  figure.SetPool({}, {"ci 10 10 5 0 360 0.0001 30"});
  const ArcRecord& piece = figure.arcs[5];
  const auto apex = TangentApex(piece);
  ASSERT_TRUE(apex.has_value());
  const double middleX = (piece.chord.start.x + piece.chord.end.x) / 2.0;
  const double middleY = (piece.chord.start.y + piece.chord.end.y) / 2.0;
  EXPECT_GT(std::hypot(apex->x - middleX, apex->y - middleY), 1e-3);
  EXPECT_LT(ApexDistance(piece, *apex), 1e-5);
}

}  // namespace
}  // namespace kanvo4::faces
