/*
 * Numbers the distinct segment ends by sorting. All ends are tagged with their grid cell, sorted
 * and reduced to one per cell, and the survivors' positions become the indices. Each segment's
 * ends are then found again by binary search, which works only on the sorted list.
 */
#include "bench/IndexedSegments.h"

#include <algorithm>
#include <tuple>

namespace kanvo4::bench {
namespace {

struct CellPoint {
  GridPoint cell;
  double x;
  double y;
};

bool ByCell(const CellPoint& a, const CellPoint& b) {
  // The coordinates break ties within a cell, so its smallest end comes first and is the one
  // std::unique keeps, whatever the order of the edges.
  return std::tie(a.cell, a.x, a.y) < std::tie(b.cell, b.x, b.y);
}

CellPoint Of(const Vec2& v) { return {OnGrid(v), v.x, v.y}; }

// Expects the cell to be in the list: for a missing one it would return the position of the next
// larger cell.
std::size_t IndexOf(const std::vector<CellPoint>& cells, const Vec2& v) {
  const GridPoint cell = OnGrid(v);
  return static_cast<std::size_t>(
      std::lower_bound(cells.begin(), cells.end(), cell,
                       [](const CellPoint& p, const GridPoint& c) { return p.cell < c; }) -
      cells.begin());
}

}  // namespace

IndexedSegments IndexSegments(const std::vector<Edge>& edges) {
  std::vector<CellPoint> cells;
  cells.reserve(edges.size() * 2);
  for (const Edge& e : edges) {
    cells.push_back(Of(e.start));
    cells.push_back(Of(e.end));
  }
  std::sort(cells.begin(), cells.end(), ByCell);
  cells.erase(std::unique(cells.begin(), cells.end(),
                          [](const CellPoint& a, const CellPoint& b) { return a.cell == b.cell; }),
              cells.end());
  IndexedSegments indexed;
  indexed.points.reserve(cells.size());
  for (const CellPoint& p : cells) {
    indexed.points.emplace_back(p.x, p.y);
  }
  indexed.pairs.reserve(edges.size());
  for (const Edge& e : edges) {
    const std::size_t i = IndexOf(cells, e.start);
    const std::size_t j = IndexOf(cells, e.end);
    if (i != j) {
      // Only ends are merged, so a segment drawn twice gives its pair twice.
      indexed.pairs.emplace_back(i, j);
    }
  }
  return indexed;
}

}  // namespace kanvo4::bench
