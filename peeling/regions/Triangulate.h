#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Edge.h"
#include "geometry/FillOutput.h"

namespace kanvo4 {

// Triangulation of one region.
// Takes: the region's working list (boundary head to tail, then diagonals,
//   then its holes' boundaries) and the loop's kind.
// Gives: one "sl" record per triangle appended to `out`, with its corners,
//   peeled off the
//   front of the list until it runs empty or no triangle fits (at most
//   99999); the list is used up in the process.
void Triangulate(std::vector<Edge>& working, std::int32_t loopKind, FillOutput& out);

}  // namespace kanvo4
