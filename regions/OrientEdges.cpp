/*
 * Swaps the ends of edges whose start sorts after their end, the order Covers and CrossProperly
 * rely on.
 */
#include "engine/Do1.h"

namespace kanvo4 {

void Do1::OrientEdges(std::vector<Edge>& edges) {
  for (Edge& edge : edges) {
    if (edge.start > edge.end) {
      SwapEnds(edge);
    }
  }
}

}  // namespace kanvo4
