#pragma once

#include <cstddef>

namespace kanvo4 {

// Cutting a region costs about the cube of its corner count and finding the
// loops about the square of the figure's edges, so larger figures are
// refused with a message instead of running for hours or exhausting memory.
inline constexpr std::size_t MAX_FIGURE_EDGES = 10000;
inline constexpr std::size_t MAX_REGION_CORNERS = 500;

}  // namespace kanvo4
