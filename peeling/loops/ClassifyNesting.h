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

// The same with at most `maxEdgeTests` tests of a ray against an edge
// (a ray through corners is moved and tried again, up to thousands of
// times): false, the loops half classified, when they would not do.
bool ClassifyNesting(std::vector<Loop>& loops, double maxEdgeTests);

}  // namespace kanvo4
