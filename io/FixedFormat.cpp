#include "io/FixedFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace kanvo4 {

namespace {

__extension__ typedef unsigned __int128 Wide;

// Below this size the six decimals are found in integers, exactly as the
// general conversion would round them (to nearest, ties to even).
constexpr double FAST_LIMIT = 1e12;
constexpr std::uint64_t MICRO = 1000000;

// |v| * 10^6 rounded to the nearest whole number, ties to even; |v| < FAST_LIMIT.
std::uint64_t Micros(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const auto exponentBits = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = exponentBits == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int exponent = (exponentBits == 0 ? 1 : exponentBits) - 1075;
  const Wide scaled = static_cast<Wide>(mantissa) * MICRO;
  if (exponent >= 0) {
    return static_cast<std::uint64_t>(scaled << exponent);
  }
  const int shift = -exponent;
  // scaled < 2^73: beyond this shift it is below a half.
  if (shift > 100) {
    return 0;
  }
  Wide whole = scaled >> shift;
  const Wide rest = scaled - (whole << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) {
    whole = whole + 1;
  }
  return static_cast<std::uint64_t>(whole);
}

char* WriteFast(char* at, double v) {
  if (std::signbit(v)) {
    *at++ = '-';
  }
  const std::uint64_t micros = Micros(v);
  // Below 10^12 * 10^6 the whole part has at most 12 digits.
  at = std::to_chars(at, at + 20, micros / MICRO).ptr;
  // The six decimals, two at a time.
  static constexpr char PAIRS[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const std::uint64_t decimals = micros % MICRO;
  const std::uint64_t pairs[] = {decimals / 10000, decimals / 100 % 100, decimals % 100};
  *at++ = '.';
  for (const std::uint64_t pair : pairs) {
    *at++ = PAIRS[2 * pair];
    *at++ = PAIRS[2 * pair + 1];
  }
  return at;
}

}  // namespace

char* WriteFixed(char* at, double v) {
  if (std::fabs(v) < FAST_LIMIT) {
    return WriteFast(at, v);
  }
  return std::to_chars(at, at + MAX_FIXED_CHARS, v, std::chars_format::fixed, 6).ptr;
}

void AppendFixed(std::string& out, double v) {
  std::array<char, MAX_FIXED_CHARS> buffer;
  out.append(buffer.data(), WriteFixed(buffer.data(), v));
}

void AppendInt(std::string& out, std::int32_t v) {
  std::array<char, 16> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  out.append(buffer.data(), result.ptr);
}

}  // namespace kanvo4
