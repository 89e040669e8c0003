#pragma once

#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// Takes segments (ends already snapped; single points and segments with a
// coordinate that is not finite are ignored), splits them where they cross,
// touch or overlap and gives the edges of every bounded face's outer ring,
// as GEOS's polygonize finds them: a ring that touches itself at a point is
// split there into separate rings, and an edge with the same face on both
// sides (a tail, a stray line, a bridge between a ring and a hole) is in no
// ring. A point crossed by the result an odd number of times to its right
// is enclosed by an odd number of outer rings: it is filled.
std::vector<Segment> FaceOuterRingEdges(const std::vector<Segment>& segments);

}  // namespace kanvo4::test
