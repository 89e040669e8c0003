#pragma once

#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4 {

// What a fill starts from: every straight line and every arc piece's chord
// in reading order (input-form edges, a chord's arcIndex naming its piece),
// and the arc pieces in the order they were cut.
struct Figure {
  std::vector<Edge> edges;
  std::vector<ArcRecord> arcs;
};

}  // namespace kanvo4
