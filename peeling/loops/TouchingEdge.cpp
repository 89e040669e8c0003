/*
 * Finds by linear scan an edge that can continue a chain; the caller works out which end touched.
 */
#include "peeling/loops/TouchingEdge.h"

namespace kanvo4 {

std::size_t FindTouchingEdge(const std::vector<Edge>& edges, const Vec2& point) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (point == edges[i].start || point == edges[i].end) {
      return i;
    }
  }
  return NO_EDGE;
}

}  // namespace kanvo4
