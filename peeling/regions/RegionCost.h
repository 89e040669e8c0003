#pragma once

#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Work of cutting the regions, in the units of the fill engine's budget.
// Takes: classified loops after arc association. Gives the sum, over the
// loops, of the cube of the corners cut together (a loop's own, and for an
// outer loop its holes' too; a hole's own are cut for its pockets): the
// candidate diagonals number the square of the corners and each is tested
// against every side.
double RegionCost(const std::vector<Loop>& loops);

}  // namespace kanvo4
