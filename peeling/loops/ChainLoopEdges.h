#pragma once

#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Edge chaining.
// Takes: loops whose edges close but may stand in any order and direction
//   (arc chords already replaced by tangents where they bulge in).
// Gives: every loop's edges head to tail, in the direction of its first
//   edge, reversing edges where needed; edges the chain cannot reach are
//   dropped.
void ChainLoopEdges(std::vector<Loop>& loops);

}  // namespace kanvo4
