#include "peeling/loops/ExtractLoop.h"

#include <cstddef>
#include <utility>

#include "peeling/loops/TouchingEdge.h"

namespace kanvo4 {

// Follows connected edges from the pool's first edge until the chain comes
// back to where it began. A chain that cannot be continued is dropped with
// every edge it has taken.
void ExtractLoop(std::vector<Edge>& pool, std::vector<Loop>& loops) {
  Edge current = pool.front();
  pool.erase(pool.begin());
  const Vec2 chainStart = current.start;
  Vec2 openEnd = current.end;
  Loop closed;
  for (;;) {
    const std::size_t found = FindTouchingEdge(pool, openEnd);
    if (found == NO_EDGE) {
      return;
    }
    const auto next = pool.begin() + static_cast<std::ptrdiff_t>(found);
    openEnd = openEnd == next->start ? next->end : next->start;
    closed.edges.push_back(current);
    current = *next;
    pool.erase(next);
    if (chainStart == openEnd) {
      closed.edges.push_back(current);
      loops.push_back(std::move(closed));
      return;
    }
  }
}

std::vector<Loop> ExtractLoops(std::vector<Edge> pool) {
  std::vector<Loop> loops;
  while (!pool.empty()) {
    ExtractLoop(pool, loops);
  }
  return loops;
}

}  // namespace kanvo4
