#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {

// Every pair of non-neighbouring vertices, by the first vertex, then the
// second; the first and last vertex are neighbours across the closing edge.
void MakeDiagonals(const std::vector<Edge>& boundary, std::vector<Edge>& candidates) {
  const std::size_t count = boundary.size();
  for (std::size_t i = 0; i + 3 <= count; ++i) {
    for (std::size_t j = i + 2; j < count; ++j) {
      if (i == 0 && j == count - 1) {
        continue;
      }
      if (!(boundary[i].start == boundary[j].start)) {
        candidates.emplace_back(boundary[i].start, boundary[j].start, 1);
      }
    }
  }
}

}  // namespace kanvo4
