#include <cstddef>

#include "engine/Do1.h"

namespace kanvo4 {
namespace {

// Both edges oriented: the crossing lies strictly inside both, so touching
// at an end or passing through a vertex is no crossing.
bool CrossProperly(const Edge& a, const Edge& b) {
  const Vec2 x = Do1::LineIntersection(a, b);
  return x.x != NO_POINT && x > a.start && x < a.end && x > b.start && x < b.end;
}

}  // namespace

// With the same list for both, a greedy selection in list order: each element
// still present at its turn removes what crosses it. Positions are not
// corrected after a removal, so an element may take over a turn half-way.
void Do1::RemoveCrossing(const std::vector<Edge>& reference, std::vector<Edge>& candidates) {
  const bool sameList = &reference == &candidates;
  for (std::size_t i = 0; i < reference.size() && !candidates.empty(); ++i) {
    std::size_t j = 0;
    // The reference is read afresh at every test; removals from the same list
    // may leave position i past its end, which ends the turn.
    while (j < candidates.size() && i < reference.size()) {
      if (sameList && i == j) {
        ++j;
      } else if (CrossProperly(reference[i], candidates[j])) {
        EraseEdge(candidates, j);
      } else {
        ++j;
      }
    }
  }
}

}  // namespace kanvo4
