#pragma once

#include <cstddef>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Loop.h"

namespace kanvo4 {

// Arc association.
// Takes: the classified loops (kinds set), whose edges may be arc chords
//   naming their piece in `arcs`, and the arc list.
// Gives: each chord whose arc bulges into the filled area (inside a plain or
//   outer loop, outside a hole) replaced in place by its two tangent
//   segments, and its piece's fill code ARC_FILL_TANGENTS.
// Assumes: nothing of edge order; the probe test uses the loop's own edges.
void AssociateArcs(std::vector<Loop>& loops, std::vector<ArcRecord>& arcs);

// Replaces the chord at `position` by the two tangent segments through the
// apex where the tangents at its ends meet.
void SplitArcChord(std::vector<Edge>& edges, std::size_t position,
                   const std::vector<ArcRecord>& arcs);

}  // namespace kanvo4
