#include "geometry/Quantise.h"

#include <cmath>
#include <limits>

namespace kanvo4 {

namespace {

// Truncation toward zero with the out-of-range result of the x86 conversion
// instruction (the most negative value) made explicit, so no input is UB.
std::int64_t TruncateToInt64(double t) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(t) || !(std::fabs(t) < kTwoTo63)) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(t);
}

}  // namespace

std::int32_t Quantise(double v) {
  double t = v * 10000.0;
  t = t + 0.5;
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(TruncateToInt64(t)));
  // Modular since C++20: the low 32 bits read as two's complement.
  return static_cast<std::int32_t>(low);
}

}  // namespace kanvo4
