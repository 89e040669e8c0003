#pragma once

#include <cstddef>
#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Hole bridging.
// Takes: the loop list after PrepareLoop, and the position of an outer loop
//   in it; its relatedLoops name its holes, whose edges run head to tail.
// Gives: the outer loop's diagonals replaced by one non-crossing set: its
//   inside diagonals, bridges to its holes, and the holes' pocket diagonals
//   and bridges between holes.
void JoinHoles(std::vector<Loop>& loops, std::size_t outerPosition);

}  // namespace kanvo4
