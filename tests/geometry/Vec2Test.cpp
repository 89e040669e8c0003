/*
 * Covers two orders of points and their arithmetic. The comparison operators work on quantised
 * coordinates, x first and then y, so points in one grid cell are equal; LessXThenY compares the
 * raw doubles and keeps such points apart. Sums and differences are not rounded to the grid.
 */
#include <gtest/gtest.h>

#include "geometry/Vec2.h"

namespace kanvo4 {
namespace {

struct OrderCase {
  Vec2 a;
  Vec2 b;
  bool equal, less, greater, lessOrEqual, greaterOrEqual;
};

class Vec2Order : public ::testing::TestWithParam<OrderCase> {};

TEST_P(Vec2Order, AllFiveComparisonsAgree) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  EXPECT_EQ(c.a < c.b, c.less);
  EXPECT_EQ(c.a > c.b, c.greater);
  EXPECT_EQ(c.a <= c.b, c.lessOrEqual);
  EXPECT_EQ(c.a >= c.b, c.greaterOrEqual);
}

// 1.00004 shares cell 10000 with 1.0, so those points are equal; 1.00005 falls into cell 10001 and
// is greater. In the fifth row -0.0001 and 0.00004 both land in cell 0 and match the origin.
INSTANTIATE_TEST_SUITE_P(
    QuantisedXFirst, Vec2Order,
    ::testing::Values(OrderCase{{3, 1}, {3, 2}, false, true, false, true, false},
                      OrderCase{
                          {2, 9}, {3, 1}, false, true, false, true, false},  // x decides before y
                      OrderCase{{1.00004, 2}, {1.0, 2}, true, false, false, true, true},
                      OrderCase{{1.00005, 2}, {1.0, 2}, false, false, true, false, true},
                      OrderCase{{-0.0001, 0.00004}, {0, 0}, true, false, false, true, true},
                      OrderCase{{5, 5}, {5, 5}, true, false, false, true, true}));

// The exact order: points a rounding apart are distinct, -0 is 0.
TEST(Vec2ExactOrder, XFirstThenYWithoutTheGrid) {
  const struct {
    Vec2 a;
    Vec2 b;
    bool less;
  } cases[] = {
      {{2, 9}, {3, 1}, true},         {{3, 1}, {2, 9}, false},
      {{3, 1}, {3, 2}, true},         {{3, 2}, {3, 1}, false},
      {{1.0, 2}, {1.00004, 2}, true},  // one grid cell, two points
      {{1, 2 - 1e-15}, {1, 2}, true}, {{5, 5}, {5, 5}, false},
      {{-0.0, 0}, {0.0, 0}, false},   {{0.0, -0.0}, {0.0, 0.0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LessXThenY(c.a, c.b), c.less)
        << c.a.x << " " << c.a.y << " " << c.b.x << " " << c.b.y;
  }
}

TEST(Vec2Arithmetic, IsPlainDouble) {
  const Vec2 sum = Vec2(1.00001, 2) + Vec2(0.5, -4);
  // 1.00001 has no exact double, so the sum may differ from the literal in the last bits; the
  // difference below uses binary fractions and can be compared exactly.
  EXPECT_DOUBLE_EQ(sum.x, 1.50001);
  EXPECT_DOUBLE_EQ(sum.y, -2);
  const Vec2 difference = Vec2(1, 2) - Vec2(0.25, 3);
  EXPECT_EQ(difference.x, 0.75);
  EXPECT_EQ(difference.y, -1);
}

}  // namespace
}  // namespace kanvo4
