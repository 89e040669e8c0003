#pragma once

#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Loop nesting.
// Takes: the closed loops in extraction order, all plain, none linked.
// Gives: a loop that ray parity finds inside another becomes LOOP_HOLE,
//   linked to the first such loop in list order, which becomes LOOP_OUTER
//   and is linked back; relatedLoops hold list positions.
// Assumes: nothing of edge order or direction.
void ClassifyNesting(std::vector<Loop>& loops);

}  // namespace kanvo4
