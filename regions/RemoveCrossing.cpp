#include <cstddef>
#include <vector>

#include "engine/Do1.h"

namespace kanvo4 {
namespace {

// Both edges oriented: the crossing lies strictly inside both, so touching
// at an end or passing through a vertex is no crossing.
bool CrossProperly(const Edge& a, const Edge& b) {
  const Vec2 x = Do1::LineIntersection(a, b);
  return x.x != NO_POINT && x > a.start && x < a.end && x > b.start && x < b.end;
}

// Removed elements are only marked during a turn and squeezed out after it,
// so a turn costs one pass over the list instead of one shift per removal.
class MarkedList {
 public:
  explicit MarkedList(std::vector<Edge>& edges) : edges_(edges), removed_(edges.size(), false) {}

  std::size_t End() const { return edges_.size(); }
  const Edge& At(std::size_t k) const { return edges_[k]; }
  void Remove(std::size_t k) { removed_[k] = true; }

  // The first element still present after position k (End() when none).
  std::size_t Next(std::size_t k) const {
    ++k;
    while (k < edges_.size() && removed_[k]) {
      ++k;
    }
    return k;
  }

  void Squeeze() {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < edges_.size(); ++k) {
      if (!removed_[k]) {
        edges_[kept++] = edges_[k];
      }
    }
    edges_.resize(kept);
    removed_.assign(kept, false);
  }

 private:
  std::vector<Edge>& edges_;
  std::vector<bool> removed_;
};

// One turn of the greedy selection within one list. The element at the
// turn's position removes what crosses it; a removal before that position
// moves the position's element on to the next one, which takes over the turn.
void SelectionTurn(MarkedList& list, std::size_t turn) {
  std::size_t current = turn;
  std::size_t k = 0;
  while (k < list.End() && current < list.End()) {
    if (k == current) {
      k = list.Next(k);
    } else if (CrossProperly(list.At(current), list.At(k))) {
      list.Remove(k);
      if (k < current) {
        current = list.Next(current);
      }
      k = list.Next(k);
    } else {
      k = list.Next(k);
    }
  }
  list.Squeeze();
}

}  // namespace

// With the same list for both, a greedy selection in list order: each element
// still present at its turn removes what crosses it. Positions are not
// corrected after a removal, so an element may take over a turn half-way.
void Do1::RemoveCrossing(const std::vector<Edge>& reference, std::vector<Edge>& candidates) {
  if (&reference == &candidates) {
    MarkedList list(candidates);
    for (std::size_t turn = 0; turn < list.End(); ++turn) {
      SelectionTurn(list, turn);
    }
    return;
  }
  for (std::size_t i = 0; i < reference.size() && !candidates.empty(); ++i) {
    std::erase_if(candidates,
                  [&](const Edge& candidate) { return CrossProperly(reference[i], candidate); });
  }
}

}  // namespace kanvo4
