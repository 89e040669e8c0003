#pragma once

#include <string_view>

namespace kanvo4 {

// Whether an "sc" record fills nothing: its radius or its sweep reads as
// zero, and the host draws no area for it.
bool FillsNothing(std::string_view record);

}  // namespace kanvo4
