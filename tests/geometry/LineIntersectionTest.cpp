#include <gtest/gtest.h>

#include <cmath>

#include "geometry/LineIntersection.h"

namespace kanvo4 {
namespace {

struct CrossingCase {
  Edge a;
  Edge b;
  double x;
  double y;
};

class LineIntersectionTable : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(LineIntersectionTable, GivesTheExactResult) {
  const CrossingCase& c = GetParam();
  const Vec2 p = LineIntersection(c.a, c.b);
  EXPECT_EQ(p.x, c.x);
  EXPECT_EQ(p.y, c.y);
}

Edge Directed(double x1, double y1, double x2, double y2) {
  return Edge(Vec2(x1, y1), Vec2(x2, y2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CrossingParallelCoincident, LineIntersectionTable,
    ::testing::Values(
        CrossingCase{Directed(0, 0, 2, 2), Directed(0, 2, 2, 0), 1, 1},
        CrossingCase{Directed(1, 1, 4, 3), Directed(2, 5, 3, -2), 2.4347826086956523,
                     1.9565217391304348},
        // The crossing may lie outside both edges.
        CrossingCase{Directed(0, 0, 1, 0), Directed(5, 1, 5, 3), 5, 0},
        CrossingCase{Directed(0, 0, 10, 0), Directed(0, 1, 10, 1), NO_POINT, 0.0},
        CrossingCase{Directed(0, 0, 10, 0), Directed(20, 0, 30, 0), NO_POINT, NO_POINT},
        // Right angle but d = 0.05: parallel branch, b's intercept is infinite.
        CrossingCase{Directed(0, 0, 1, 0), Directed(5, 0, 5, 0.05), NO_POINT, 0.0},
        // Vertical a: the gap is the difference of the x values.
        CrossingCase{Directed(3, 0, 3, 10), Directed(3, 20, 3, 30), NO_POINT, NO_POINT},
        CrossingCase{Directed(3, 0, 3, 10), Directed(4, 20, 4, 30), NO_POINT, 0.0},
        // Zero-length edges give d = 0; a zero-length b makes the gap not a
        // number, which counts as coincident.
        CrossingCase{Directed(1, 1, 1, 1), Directed(2, 2, 2, 2), NO_POINT, 0.0},
        CrossingCase{Directed(0, 0, 10, 0), Directed(5, 5, 5, 5), NO_POINT, NO_POINT}));

TEST(LineIntersection, NotANumberDirectionCountsAsCoincident) {
  const double nan = std::nan("");
  const Vec2 p = LineIntersection(Directed(0, 0, nan, 0), Directed(0, 1, 10, 1));
  EXPECT_EQ(p.x, NO_POINT);
  EXPECT_EQ(p.y, NO_POINT);
}

}  // namespace
}  // namespace kanvo4
