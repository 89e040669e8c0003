#pragma once

#include <cstdint>

namespace kanvo4 {

// Fill colour meaning "no colour record: draw in the host's line colour".
inline constexpr std::int32_t USE_HOST_COLOUR = 20000000;

// Packed RGB value as stored in "Iro.txt": red in the lowest byte.
constexpr std::int32_t PackRgb(int red, int green, int blue) {
  return red + green * 256 + blue * 65536;
}

}  // namespace kanvo4
