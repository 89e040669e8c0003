#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kanvo4 {

// Most characters "%f" gives for a double: sign, 309 digits, point, six
// decimals.
inline constexpr std::size_t MAX_FIXED_CHARS = 317;

// Writes v as "%f" prints it at `at`, which has room for MAX_FIXED_CHARS;
// gives the end.
char* WriteFixed(char* at, double v);

// Appends v as "%f" prints it: fixed point, six decimals, "-0.000000" kept.
void AppendFixed(std::string& out, double v);

// Appends v as "%d" prints it.
void AppendInt(std::string& out, std::int32_t v);

}  // namespace kanvo4
