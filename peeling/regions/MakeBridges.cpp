#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {

// One segment from every vertex of the first chain to every distinct vertex
// of the second; both chains must still run head to tail.
void MakeBridges(const std::vector<Edge>& from, const std::vector<Edge>& to,
                 std::vector<Edge>& bridges) {
  for (const Edge& a : from) {
    for (const Edge& b : to) {
      if (!(a.start == b.start)) {
        bridges.emplace_back(a.start, b.start, 1);
      }
    }
  }
}

}  // namespace kanvo4
