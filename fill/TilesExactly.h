#pragma once

#include <vector>

#include "geometry/Triangle.h"

namespace kanvo4 {

// True when the triangles `candidate` cover exactly the area that the
// triangles `reference` cover, every point of it once: nothing left open,
// nothing outside it, nothing covered twice. Triangles may come in either
// turning direction; triangles of no area cover nothing.
// Assumes: `reference` covers no point twice (the faces of a triangulation).
//
// Corners are compared as the peeling engine compares points: on the 0.0001
// grid, each corner moved to its cell (v * 10000 + 0.5, truncated toward
// zero), so that two engines taking different ends of one joint agree.
// From there exact, with exact orientation tests and no constructed point:
// turned
// counter-clockwise, a set of triangles is a sum of areas whose boundary is
// the sum of their directed sides. Two such sums are equal exactly when
// their boundaries are, once every side is split at the corners lying on it
// (within one grid cell: crossing points are rounded) and opposite sides
// cancel. So the candidate tiles the reference's area
// exactly when its sides and the reference's sides, reversed, cancel out.
// Shared corners and sides cost a sort; only sides left over after the first
// cancelling (T-joins, or a real difference) are split.
bool TilesExactly(const std::vector<Triangle>& candidate, const std::vector<Triangle>& reference);

}  // namespace kanvo4
