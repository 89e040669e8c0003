#pragma once

#include <cstdint>

namespace kanvo4 {

// Reduces a coordinate to the 0.0001 tolerance grid: v * 10000 + 0.5,
// truncated toward zero, wrapped to 32 bits outside +-214748.3647.
std::int32_t Quantise(double v);

}  // namespace kanvo4
