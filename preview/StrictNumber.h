#pragma once

#include <cstdint>
#include <string_view>

namespace kanvo4::preview {

// The whole field as a finite decimal number; false for anything else,
// including trailing text, "inf", "nan" and values out of range.
bool ParseFiniteNumber(std::string_view field, double& value);

// The whole field as a decimal integer that fits 32 bits.
bool ParseInteger(std::string_view field, std::int32_t& value);

}  // namespace kanvo4::preview
