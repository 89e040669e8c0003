#pragma once

#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// Takes segments (ends already snapped; single points are ignored), splits
// them where they cross, touch or overlap (exactly) and gives the edges of
// the outer boundary walk of every connected component: the edges with that
// component's unbounded face on exactly one side. Edges walked twice (tails,
// bridges, stray lines) are left out, so the crossing parity of a point with
// the result is the parity of enclosing components: odd means filled.
std::vector<Segment> OuterBoundaryEdges(const std::vector<Segment>& segments);

}  // namespace kanvo4::test
