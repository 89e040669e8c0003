#pragma once

#include <vector>

#include "geometry/Edge.h"
#include "geometry/Loop.h"

namespace kanvo4 {

// Loop extraction.
// Takes: the pool of the figure's edges that no loop has taken yet, in
//   reading order; assumes it is not empty.
// Gives: the chain that starts at the pool's first edge, taken out of the
//   pool; appended to `loops` as a plain loop when it comes back to its
//   start, dropped with every edge it took when it cannot be continued.
void ExtractLoop(std::vector<Edge>& pool, std::vector<Loop>& loops);

// Extracts loops until the pool is empty. Gives the closed loops in the
// order they closed; a loop's position stays fixed from here on.
std::vector<Loop> ExtractLoops(std::vector<Edge> pool);

}  // namespace kanvo4
