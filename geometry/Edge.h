#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Codes.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

// One straight segment. length and mid are fixed when the edge is made and
// are not recomputed when its ends are exchanged or moved.
class Edge {
 public:
  Edge() = default;
  // Input form: ends ordered so that start <= end, kind EDGE_BOUNDARY.
  Edge(double x1, double y1, double x2, double y2);
  // Kind EDGE_DIAGONAL; orient 1 orders the ends, any other value keeps them.
  Edge(const Vec2& a, const Vec2& b, int orient);

  std::int32_t arcIndex = NO_ARC;
  double length = 0.0;
  Vec2 mid;
  std::int32_t kind = EDGE_BOUNDARY;
  Vec2 start;
  Vec2 end;
};

// Exchanges the ends; length and mid stay as they are.
void SwapEnds(Edge& e);

// Same ends in the same direction, by the tolerant point test.
bool operator==(const Edge& e, const Edge& f);

// The grid cells of an edge's ends, for stages that test one edge often.
struct EdgeCells {
  GridPoint start;
  GridPoint end;
};

inline EdgeCells CellsOf(const Edge& edge) { return {OnGrid(edge.start), OnGrid(edge.end)}; }

inline std::vector<EdgeCells> CellsOf(const std::vector<Edge>& edges) {
  std::vector<EdgeCells> cells;
  cells.reserve(edges.size());
  for (const Edge& edge : edges) cells.push_back(CellsOf(edge));
  return cells;
}

}  // namespace kanvo4
