#pragma once

#include <cstddef>
#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// Takes segments (ends already snapped; single points and segments with a
// coordinate that is not finite are ignored), each with the number of the
// curve it draws (`curves[k]` for `segments[k]`: one line of the figure, or
// all arcs of one circle or ellipse), splits them with GEOS where they
// cross, touch or overlap and gives the edges of every bounded face's outer
// ring, the faces traced by OuterRingEdges (FaceWalks.h): crossings divide,
// ends join, and curves that touch without crossing pass each other. A
// point crossed by the result an odd number of times to its right is
// enclosed by an odd number of outer rings: it is filled.
std::vector<Segment> FaceOuterRingEdges(const std::vector<Segment>& segments,
                                        const std::vector<std::size_t>& curves);

}  // namespace kanvo4::test
