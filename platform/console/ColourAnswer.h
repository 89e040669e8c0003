#pragma once

#include <cstdint>
#include <string_view>

namespace kanvo4 {

// One answer typed to the console colour chooser.
struct ColourAnswer {
  enum class Kind { Colour, CustomColour, Cancel, Unreadable };
  Kind kind = Kind::Unreadable;
  std::int32_t colour = 0;  // packed RGB, for Colour
  int customNumber = 0;     // 1 to 16, for CustomColour
};

// "#RRGGBB" or "RRGGBB" (hex), "R G B" or "R,G,B" (0 to 255), "1" to "16"
// for a custom colour; empty or "q" cancels. Blanks around are ignored.
ColourAnswer ReadColourAnswer(std::string_view text);

}  // namespace kanvo4
