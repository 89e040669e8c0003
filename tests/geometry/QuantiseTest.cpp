#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Codes.h"
#include "geometry/Quantise.h"

namespace kanvo4 {
namespace {

struct QuantiseCase {
  double v;
  std::int32_t expected;
};

class QuantiseTable : public ::testing::TestWithParam<QuantiseCase> {};

TEST_P(QuantiseTable, GivesTheGridValue) {
  EXPECT_EQ(Quantise(GetParam().v), GetParam().expected) << GetParam().v;
}

INSTANTIATE_TEST_SUITE_P(
    GridAndWrapAround, QuantiseTable,
    ::testing::Values(
        // Truncation toward zero: the cell at zero is twice as wide.
        QuantiseCase{1.0, 10000}, QuantiseCase{1.00004, 10000}, QuantiseCase{1.00005, 10001},
        QuantiseCase{-1.0, -9999}, QuantiseCase{-1.00004, -9999}, QuantiseCase{-0.0001, 0},
        QuantiseCase{0.0, 0}, QuantiseCase{0.00004, 0}, QuantiseCase{-0.00016, -1},
        // Edges of the working range and the wrap beyond it.
        QuantiseCase{214748.3647, 2147483647}, QuantiseCase{214748.3648, -2147483648},
        QuantiseCase{300000.0, -1294967296}, QuantiseCase{NO_POINT, 276437232},
        // Beyond 2^63 and not-a-number give the most negative 64-bit value,
        // whose low 32 bits are 0.
        QuantiseCase{1e20, 0}, QuantiseCase{-1e20, 0},
        QuantiseCase{std::numeric_limits<double>::infinity(), 0},
        QuantiseCase{std::numeric_limits<double>::quiet_NaN(), 0},
        // Just inside 2^63: the low 32 bits of a large exact integer.
        QuantiseCase{4.0e14, -1651507200}));

}  // namespace
}  // namespace kanvo4
