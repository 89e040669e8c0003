#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "io/TokenRow.h"

namespace kanvo4 {
namespace {

struct DoubleCase {
  std::string text;
  double expected;
};

class ToDoubleTable : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(ToDoubleTable, ReadsTheLeadingNumberLikeAtof) {
  const double value = TokenRow::ToDouble(GetParam().text);
  EXPECT_EQ(value, GetParam().expected) << '"' << GetParam().text << '"';
  // 0.0 == -0.0 is true, so the check above can't tell them apart. The sign bit shows that "-0"
  // and "-1e-400" keep their minus, while "-" alone gives plain zero.
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected)) << GetParam().text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// D and d also mark an exponent, so "4d1" is 40, and an exponent without digits is dropped, so
// "1e+" is 1. Exponents too long for an integer type must still act as huge ones, yet a zero
// mantissa stays zero, as in "0e99999".
INSTANTIATE_TEST_SUITE_P(
    PrefixForms, ToDoubleTable,
    ::testing::Values(
        DoubleCase{"10", 10}, DoubleCase{"1.5e2", 150}, DoubleCase{"4d1", 40},
        DoubleCase{"4D-1", 0.4}, DoubleCase{"2E+2", 200}, DoubleCase{"-3", -3},
        DoubleCase{"+7.25", 7.25}, DoubleCase{".5", 0.5}, DoubleCase{"5.", 5},
        DoubleCase{" \t\r\n\v\f12", 12}, DoubleCase{"12abc", 12}, DoubleCase{"1e", 1},
        DoubleCase{"1e+", 1}, DoubleCase{"1.5.5", 1.5}, DoubleCase{"12.3456789", 12.3456789},
        DoubleCase{"-0", -0.0}, DoubleCase{"0.1", 0.1},
        DoubleCase{"123456789012345678901", 1.2345678901234568e20},
        // No number at all.
        DoubleCase{"x", 0}, DoubleCase{"", 0}, DoubleCase{"-", 0}, DoubleCase{".", 0},
        DoubleCase{"e5", 0}, DoubleCase{"-.e5", 0},
        // Hexadecimal and words are no numbers: only their leading digit counts.
        DoubleCase{"0x10", 0}, DoubleCase{"inf", 0}, DoubleCase{"nan", 0},
        DoubleCase{"-infinity", 0}, DoubleCase{"1,5", 1},
        // Range: overflow gives infinity, underflow zero, both signed.
        DoubleCase{"1e308", 1e308}, DoubleCase{"-1e308", -1e308}, DoubleCase{"1e309", kInf},
        DoubleCase{"-1e400", -kInf}, DoubleCase{"1e-320", 1e-320}, DoubleCase{"1e-400", 0.0},
        DoubleCase{"-1e-400", -0.0}, DoubleCase{"0.000001e99999999999999999999", kInf},
        DoubleCase{"123e-99999999999999999999", 0.0}, DoubleCase{"0e99999", 0.0}));

// Plain decimals (the quick path) and decimals with exponents, up to 22
// decimals and past 2^53, read exactly as the standard library rounds them.
TEST(ToDouble, ReadsDecimalsAsTheStandardLibraryRoundsThem) {
  std::mt19937_64 random(20261216);
  for (int k = 0; k < 200000; ++k) {
    std::string text = random() % 2 == 0 ? "" : "-";
    // The shift by 0 to 63 bits varies the integer part from one digit to twenty, so values fall
    // on both sides of 2^53, above which not every integer is a double.
    text += std::to_string(random() >> (random() % 64));
    if (random() % 4 != 0) {
      const auto decimals = static_cast<std::size_t>(random() % 24);
      std::string fraction = std::to_string(random());
      // std::min makes resize cut only; without it a short fraction would be padded with NUL
      // bytes. A count of 0 leaves a bare point, as in "7.".
      fraction.resize(std::min(fraction.size(), decimals));
      text += "." + fraction;
    }
    if (random() % 8 == 0) text += "e" + std::to_string(static_cast<int>(random() % 41) - 20);
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const double value = TokenRow::ToDouble(text);
    ASSERT_EQ(value, expected) << text;
    ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;
  }
}

TEST(ToDouble, ReadsVeryLongTokensWhole) {
  // Length alone must not change the value: zeros in front count for nothing, a 1 after 5000
  // decimal zeros rounds away, and 10^400 is infinity because it passes the largest double, about
  // 1.8e308.
  EXPECT_EQ(TokenRow::ToDouble(std::string(5000, '0') + "42.5"), 42.5);
  EXPECT_EQ(TokenRow::ToDouble("1." + std::string(5000, '0') + "1"), 1.0);
  EXPECT_EQ(TokenRow::ToDouble("1" + std::string(400, '0')), kInf);
}

struct CountCase {
  std::string text;
  std::int32_t expected;
};

class ToCountTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(ToCountTable, LeadingIntegerOrHexLetter) {
  EXPECT_EQ(TokenRow::ToCount(GetParam().text), GetParam().expected) << GetParam().text;
}

// A letter counts only when it stands alone: "a" is 10, but "ab" is 0. The lower limit is written
// as -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus applies.
INSTANTIATE_TEST_SUITE_P(IntegersAndLetters, ToCountTable,
                         ::testing::Values(CountCase{"3", 3}, CountCase{"12x", 12},
                                           CountCase{"-2", -2}, CountCase{" +4", 4},
                                           CountCase{"a", 10}, CountCase{"f", 15},
                                           CountCase{"0", 0}, CountCase{"x", 0}, CountCase{"A", 0},
                                           CountCase{"", 0}, CountCase{"ab", 0}, CountCase{"g", 0},
                                           CountCase{"2.9", 2}, CountCase{"0x10", 0},
                                           CountCase{"2147483647", 2147483647},
                                           CountCase{"2147483648", 2147483647},
                                           CountCase{"99999999999999999999", 2147483647},
                                           CountCase{"-2147483648", -2147483647 - 1},
                                           CountCase{"-99999999999999999999", -2147483647 - 1}));

}  // namespace
}  // namespace kanvo4
