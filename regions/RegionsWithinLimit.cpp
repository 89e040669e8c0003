#include <cstddef>
#include <string>

#include "engine/Do1.h"
#include "engine/WorkLimits.h"
#include "io/Messages.h"
#include "io/Workspace.h"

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

bool Do1::RegionsWithinLimit() {
  for (const Loop& loop : loops) {
    if (RegionCorners(loops, loop) > MAX_REGION_CORNERS) {
      environment_.platform.ShowError(std::string(INPUT_FILE) + ": " + MSG_REGION_TOO_LARGE);
      return false;
    }
  }
  return true;
}

}  // namespace kanvo4
