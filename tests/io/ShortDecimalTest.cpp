/*
 * Checks how a length is shown in few characters. DecimalsToShow picks 0 to 4 decimals, fewer as
 * the length grows, and AppendShortDecimal rounds to a given number of decimals and drops the
 * zeros at the end.
 */
#include "io/ShortDecimal.h"

#include <gtest/gtest.h>

#include <string>

namespace kanvo4 {
namespace {

TEST(ShortDecimal, DecimalsShowALengthWithTwoDigits) {
  EXPECT_EQ(DecimalsToShow(0.05), 3);
  EXPECT_EQ(DecimalsToShow(0.0523), 3);
  EXPECT_EQ(DecimalsToShow(0.1), 2);
  EXPECT_EQ(DecimalsToShow(0.87), 2);
  EXPECT_EQ(DecimalsToShow(1.5), 1);
  EXPECT_EQ(DecimalsToShow(10.0), 0);
  EXPECT_EQ(DecimalsToShow(123.4), 0);
  // Below the drawing's grid no more decimals are shown.
  EXPECT_EQ(DecimalsToShow(0.00012), 4);
  EXPECT_EQ(DecimalsToShow(0.0), 4);
}

std::string Short(double v, int decimals) {
  // The "<" proves that the number is appended to the text already there and that dropping zeros
  // does not reach back into it.
  std::string out = "<";
  AppendShortDecimal(out, v, decimals);
  return out;
}

TEST(ShortDecimal, RoundsAndDropsTrailingZeros) {
  EXPECT_EQ(Short(0.05, 3), "<0.05");
  EXPECT_EQ(Short(0.0523, 3), "<0.052");
  EXPECT_EQ(Short(10.0, 3), "<10");
  EXPECT_EQ(Short(10.025, 3), "<10.025");
  EXPECT_EQ(Short(-0.43579, 2), "<-0.44");
  // Exact halves go to the even digit: 2.5 becomes 2, but 3.5 becomes 4.
  EXPECT_EQ(Short(2.5, 0), "<2");
  EXPECT_EQ(Short(3.5, 0), "<4");
  EXPECT_EQ(Short(1234567.0, 4), "<1234567");
  EXPECT_EQ(Short(1e15, 0), "<1000000000000000");
  // What rounds to zero reads as zero, without a sign.
  EXPECT_EQ(Short(-0.00001, 4), "<0");
  EXPECT_EQ(Short(-0.0, 2), "<0");
}

}  // namespace
}  // namespace kanvo4
