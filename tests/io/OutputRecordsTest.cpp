#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "io/FixedFormat.h"
#include "io/OutputRecords.h"

namespace kanvo4 {
namespace {

std::string Fixed(double v) {
  std::string out;
  AppendFixed(out, v);
  return out;
}

TEST(FixedFormat, PrintsLikePercentF) {
  EXPECT_EQ(Fixed(12.3456789), "12.345679");
  EXPECT_EQ(Fixed(2.5), "2.500000");
  EXPECT_EQ(Fixed(-0.0000004), "-0.000000");
  EXPECT_EQ(Fixed(-0.0), "-0.000000");
  EXPECT_EQ(Fixed(0.0), "0.000000");
  EXPECT_EQ(Fixed(0.0000005), "0.000000");  // the double of 5e-7 lies just below half
  EXPECT_EQ(Fixed(0.0000015), "0.000002");
  // Exact binary halves at the seventh decimal go to the even digit.
  EXPECT_EQ(Fixed(0.0078125), "0.007812");
  EXPECT_EQ(Fixed(-0.0078125), "-0.007812");
  EXPECT_EQ(Fixed(0.0234375), "0.023438");
  EXPECT_EQ(Fixed(1234567.0), "1234567.000000");
  EXPECT_EQ(Fixed(-214748.3648), "-214748.364800");
  EXPECT_EQ(Fixed(1e20), "100000000000000000000.000000");
  EXPECT_EQ(Fixed(-1.7976931348623157e308).size(), 317u);
  EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity()), "inf");
}

TEST(Records, ColourTriangleAndArcFill) {
  EXPECT_EQ(ColourRecord(255), "lc10 255\n");
  EXPECT_EQ(ColourRecord(0), "lc10 0\n");
  EXPECT_EQ(ColourRecord(-16), "lc10 -16\n");
  EXPECT_EQ(TriangleRecord(0, 0, 4, 0, 4, 3.25),
            "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.250000\n");
  EXPECT_EQ(ArcFillRecord({{50, 30, 20, 0, 90, 1, 0}, -1}),
            "sc 50.000000 30.000000 20.000000 0.000000 90.000000 1.000000 0.000000 -1\n");
}

}  // namespace
}  // namespace kanvo4
