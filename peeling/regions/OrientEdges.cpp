/*
 * Swaps ends in place, giving later range tests ordered ends.
 */
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {

void OrientEdges(std::vector<Edge>& edges) {
  for (Edge& edge : edges) {
    if (edge.start > edge.end) {
      SwapEnds(edge);
    }
  }
}

}  // namespace kanvo4
