/*
 * Copies one edge list onto the end of another, in order; the two must be different vectors.
 */
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {

void AppendEdges(std::vector<Edge>& target, const std::vector<Edge>& source) {
  target.insert(target.end(), source.begin(), source.end());
}

}  // namespace kanvo4
