#pragma once

#include <cstdint>
#include <string>

namespace kanvo4 {

// Appends v as "%f" prints it: fixed point, six decimals, "-0.000000" kept.
void AppendFixed(std::string& out, double v);

// Appends v as "%d" prints it.
void AppendInt(std::string& out, std::int32_t v);

}  // namespace kanvo4
