#include <cstddef>
#include <vector>

#include "geometry/LineIntersection.h"
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {
namespace {

// Both edges oriented: the crossing lies strictly inside both, so touching
// at an end or passing through a vertex is no crossing.
bool CrossProperly(const Edge& a, const EdgeCells& aCells, const Edge& b, const EdgeCells& bCells) {
  const Vec2 x = LineIntersection(a, b);
  if (x.x == NO_POINT) {
    return false;
  }
  const GridPoint cell = OnGrid(x);
  return cell > aCells.start && cell < aCells.end && cell > bCells.start && cell < bCells.end;
}

// The candidates with the grid cells of their ends. Removed elements are only
// marked during a turn and squeezed out after it, so a turn costs one pass
// over the list instead of one shift per removal.
class MarkedList {
 public:
  explicit MarkedList(std::vector<Edge>& edges)
      : edges_(edges), cells_(CellsOf(edges)), removed_(edges.size(), false) {}

  std::size_t End() const { return edges_.size(); }
  const Edge& At(std::size_t k) const { return edges_[k]; }
  const EdgeCells& CellsAt(std::size_t k) const { return cells_[k]; }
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
        edges_[kept] = edges_[k];
        cells_[kept] = cells_[k];
        ++kept;
      }
    }
    edges_.resize(kept);
    cells_.resize(kept);
    removed_.assign(kept, false);
  }

 private:
  std::vector<Edge>& edges_;
  std::vector<EdgeCells> cells_;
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
    } else if (CrossProperly(list.At(current), list.CellsAt(current), list.At(k),
                             list.CellsAt(k))) {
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
void RemoveCrossing(const std::vector<Edge>& reference, std::vector<Edge>& candidates) {
  const bool sameList = &reference == &candidates;
  MarkedList list(candidates);
  for (std::size_t i = 0; i < reference.size() && list.End() > 0; ++i) {
    if (sameList) {
      SelectionTurn(list, i);
      continue;
    }
    const EdgeCells cells = CellsOf(reference[i]);
    for (std::size_t k = 0; k < list.End(); ++k) {
      if (CrossProperly(reference[i], cells, list.At(k), list.CellsAt(k))) {
        list.Remove(k);
      }
    }
    list.Squeeze();
  }
}

}  // namespace kanvo4
