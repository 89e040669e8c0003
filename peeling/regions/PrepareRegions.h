#pragma once

#include <vector>

#include "geometry/Loop.h"

namespace kanvo4 {

// Region preparation.
// Takes: classified loops whose edges run head to tail.
// Gives: every loop its diagonals, the inside segments that may cut its
//   region into triangles; then every outer loop, in list order, the
//   bridges to its holes in place of its own diagonals (JoinHoles).
void PrepareRegions(std::vector<Loop>& loops);

// The diagonals of one loop, by its kind: candidates between its vertices,
// minus those crossing or running along its boundary, minus those on the
// unfilled side; a plain loop's are also thinned against each other.
void PrepareLoop(Loop& loop);

}  // namespace kanvo4
