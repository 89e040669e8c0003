/*
 * Checks the output records down to the byte. AppendFixed writes a double with six decimals as
 * printf's %f does, and the triangle and arc-fill records carry their coordinates in that same
 * form, while the colour and the last arc-fill field are plain integers. Known cases come first;
 * then the formatter is compared with std::to_chars over random values, binary fractions and a few
 * extremes.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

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
  // The minus sign, 309 integer digits, the point and six decimals: 1 + 309 + 1 + 6 = 317.
  EXPECT_EQ(Fixed(-1.7976931348623157e308).size(), 317u);
  EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity()), "inf");
}

std::string General(double v) {
  // 400 characters hold even the longest finite result of 317, so the conversion can't run out of
  // room and its error code is not read.
  std::array<char, 400> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 6).ptr;
  return std::string(buffer.data(), end);
}

// Below 1e12 the decimals are found in integers: they must agree with the
// general conversion everywhere, halves included.
TEST(FixedFormat, AgreesWithTheGeneralConversion) {
  std::mt19937_64 random(20261216);
  for (int k = 0; k < 200000; ++k) {
    const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 80) - 40);
    // The top 53 bits divided by 2^53 give an exact double in [0, 1); taking off 0.5 yields both
    // signs before scaling by 2^-40 to 2^39.
    const double v = (static_cast<double>(random() >> 11) / 9007199254740992.0 - 0.5) * magnitude;
    ASSERT_EQ(Fixed(v), General(v)) << v;
  }
  // An odd number over 2^7 has exactly seven decimals and ends in 5, a true tie: 1/128 =
  // 0.0078125. Larger shifts leave more digits, so they test values that are not ties.
  for (std::int64_t odd = 1; odd < 4000; odd += 2) {
    for (const int shift : {7, 10, 13, 20, 26, 40}) {
      const double v = std::ldexp(static_cast<double>(odd), -shift);
      ASSERT_EQ(Fixed(v), General(v)) << v;
      ASSERT_EQ(Fixed(-v), General(-v)) << -v;
    }
  }
  for (const double v : {999999999999.9999, -999999999999.9999, 1e12, 4.9e-324, 0.5e-6}) {
    EXPECT_EQ(Fixed(v), General(v)) << v;
  }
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
