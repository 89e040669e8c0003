#pragma once

#include <cstddef>

namespace kanvo4 {

// Finding the loops costs about the square of the figure's edges, so a
// larger figure is refused with a message, read no further than the limit.
inline constexpr std::size_t MAX_FIGURE_EDGES = 1000000;

}  // namespace kanvo4
