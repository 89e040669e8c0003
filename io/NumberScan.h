#pragma once

#include <cstdint>
#include <string_view>

namespace kanvo4 {

// The longest leading decimal number, read as the C runtime's atof reads it:
// white space skipped, sign, digits, point, digits, exponent after e, E, d
// or D. No number gives 0; hexadecimal, "inf" and "nan" are no numbers.
// Overflow gives an infinity, underflow a zero, both with the sign.
double ScanDouble(std::string_view text);

// The leading decimal integer as atoi and atol read it: white space
// skipped, optional sign, digits. Saturates at the 32-bit limits.
std::int32_t ScanInt(std::string_view text);

}  // namespace kanvo4
