#include "peeling/regions/RegionsWithinLimit.h"

#include <cstddef>

namespace kanvo4 {
namespace {

// Corners cut together: a loop's own, and for an outer loop its holes' too.
std::size_t RegionCorners(const std::vector<Loop>& loops, const Loop& loop) {
  std::size_t corners = loop.edges.size();
  if (loop.kind == LOOP_OUTER) {
    for (const std::int32_t related : loop.relatedLoops) {
      corners += RelatedLoop(loops, related).edges.size();
    }
  }
  return corners;
}

}  // namespace

bool RegionsWithinLimit(const std::vector<Loop>& loops) {
  for (const Loop& loop : loops) {
    if (RegionCorners(loops, loop) > MAX_REGION_CORNERS) {
      return false;
    }
  }
  return true;
}

}  // namespace kanvo4
