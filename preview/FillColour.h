#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ColourValue.h"

namespace kanvo4::preview {

inline constexpr std::int32_t LARGEST_PACKED_COLOUR = 0xFFFFFF;

struct FillColour {
  std::uint8_t red = 0x80;
  std::uint8_t green = 0x80;
  std::uint8_t blue = 0x80;
};

// Fills without a colour of their own, or in the host's line colour, which
// the picture cannot know.
inline constexpr FillColour NEUTRAL_GREY{};

// The colour of a packed value red + 256 * green + 65536 * blue, grey for
// the host's line colour; nothing for other values.
std::optional<FillColour> UnpackColour(std::int32_t packed);

// "#RRGGBB".
std::string HexText(FillColour colour);

// Black or white, whichever stands out more on `colour`.
FillColour ContrastingColour(FillColour colour);

}  // namespace kanvo4::preview
