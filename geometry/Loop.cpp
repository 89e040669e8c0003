/*
 * Indexes the loops directly, so `position` must lie within the vector.
 */
#include "geometry/Loop.h"

namespace kanvo4 {

const Loop& RelatedLoop(const std::vector<Loop>& loops, std::int32_t position) {
  return loops[static_cast<std::size_t>(position)];
}

}  // namespace kanvo4
