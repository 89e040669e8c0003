#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "faces/FigureOpenings.h"

namespace kanvo4 {

// Places a message lists; the others are only counted.
inline constexpr std::size_t MOST_OPENINGS_SHOWN = 5;

// The text telling that a figure of lines encloses nothing, and where it is
// open, in the order given: a line per place, up to MOST_OPENINGS_SHOWN,
// then how many more. A gap's width and middle are shown with the decimals
// that show its width; an open end with those of the drawing's grid.
std::string OpenFigureMessage(const std::vector<Opening>& openings);

}  // namespace kanvo4
