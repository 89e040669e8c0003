#pragma once

#include <string>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4 {

// Arc fill records of one loop.
// Takes: the loop's edges as chained and the arc list.
// Gives: one "sc" record appended to `records` for every run of consecutive
//   edges of one piece (a chord, or its two tangent segments), and the
//   piece to `pieces` where given.
void EmitLoopArcs(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                  std::vector<std::string>& records, std::vector<ArcRecord>* pieces = nullptr);

}  // namespace kanvo4
