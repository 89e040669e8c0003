/*
 * Appends a copy of source, keeping order and duplicates; source must not be target itself,
 * because insert may not read from its own vector.
 */
#include "engine/Do1.h"

namespace kanvo4 {

void Do1::AppendEdges(std::vector<Edge>& target, const std::vector<Edge>& source) {
  target.insert(target.end(), source.begin(), source.end());
}

}  // namespace kanvo4
