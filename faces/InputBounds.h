#pragma once

#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// True when every number of the edges and pieces is finite and every
// coordinate and radius is at most `limit` in size.
bool WithinBounds(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs, double limit);

}  // namespace kanvo4::faces
