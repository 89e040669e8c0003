#include <gtest/gtest.h>

#include "geometry/ArcRecord.h"

namespace kanvo4 {
namespace {

ArcRecord Piece(double cx, double cy, double radius, double ratio, double tilt, double start) {
  ArcRecord piece;
  piece.centre = Vec2(cx, cy);
  piece.radius = radius;
  piece.axisRatio = ratio;
  piece.tilt = tilt;
  piece.startAngle = start;
  piece.endAngle = start + 90.0;
  piece.sweep = 90.0;
  return piece;
}

// Pieces of one circle or ellipse share centre, radius, ratio and tilt
// exactly; their angles do not matter, and a rounding apart is another curve.
TEST(OnSameCurve, AllFiveOfTheCurveExactly) {
  const ArcRecord circle = Piece(1, 2, 5, 1, 0, 0);
  const struct {
    const char* name;
    ArcRecord other;
    bool same;
  } cases[] = {
      {"another quarter", Piece(1, 2, 5, 1, 0, 90), true},
      {"centre -0", Piece(1, 2, 5, 1, 0, 0), true},
      {"centre a rounding off", Piece(1 + 2.3e-16, 2, 5, 1, 0, 0), false},
      {"other radius", Piece(1, 2, 5.0000001, 1, 0, 0), false},
      {"flattened", Piece(1, 2, 5, 0.5, 0, 0), false},
      {"turned", Piece(1, 2, 5, 1, 30, 0), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnSameCurve(circle, c.other), c.same) << c.name;
    EXPECT_EQ(OnSameCurve(c.other, circle), c.same) << c.name;
  }
  ArcRecord zero = Piece(0.0, 0.0, 1, 1, 0, 0);
  EXPECT_TRUE(OnSameCurve(zero, Piece(-0.0, -0.0, 1, 1, 0, 45)));
}

}  // namespace
}  // namespace kanvo4
