#pragma once

#include <cstddef>
#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Cutting a region costs about the cube of its corner count, so a figure
// with a larger region is refused instead of running for hours.
inline constexpr std::size_t MAX_REGION_CORNERS = 500;

// Takes: classified loops after arc association. False when a loop, with its
// holes' corners for an outer loop, has more than MAX_REGION_CORNERS.
bool RegionsWithinLimit(const std::vector<Loop>& loops);

}  // namespace kanvo4
