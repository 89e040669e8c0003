#include "peeling/regions/RegionCost.h"

namespace kanvo4 {
namespace {

// Corners cut together: a loop's own, and for an outer loop its holes' too.
double RegionCorners(const std::vector<Loop>& loops, const Loop& loop) {
  double corners = static_cast<double>(loop.edges.size());
  if (loop.kind == LOOP_OUTER) {
    for (const std::int32_t related : loop.relatedLoops) {
      corners += static_cast<double>(RelatedLoop(loops, related).edges.size());
    }
  }
  return corners;
}

}  // namespace

double RegionCost(const std::vector<Loop>& loops) {
  double cost = 0.0;
  for (const Loop& loop : loops) {
    const double corners = RegionCorners(loops, loop);
    cost += corners * corners * corners;
  }
  return cost;
}

}  // namespace kanvo4
