#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Codes.h"
#include "geometry/Edge.h"

namespace kanvo4 {

// A closed chain of edges with what region preparation attaches to it.
// Held by value everywhere; copies share nothing.
class Loop {
 public:
  std::vector<Edge> edges;
  std::vector<Edge> diagonals;
  std::int32_t kind = LOOP_PLAIN;
  std::vector<std::int32_t> relatedLoops;
};

// The loop that an entry of relatedLoops names.
const Loop& RelatedLoop(const std::vector<Loop>& loops, std::int32_t position);

}  // namespace kanvo4
