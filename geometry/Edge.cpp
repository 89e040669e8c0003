/*
 * Makes edges in their input and diagonal forms, reverses them and compares them. Both
 * constructors take the midpoint before ordering the ends, which is harmless: midpoint and length
 * are the same in either direction.
 */
#include "geometry/Edge.h"

#include <cmath>
#include <utility>

namespace kanvo4 {

namespace {

double Distance(const Vec2& a, const Vec2& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Edge::Edge(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {
  mid.x = (x1 + x2) * 0.5;
  mid.y = (y1 + y2) * 0.5;
  if (end < start) {
    std::swap(start, end);
  }
  kind = EDGE_BOUNDARY;
  length = Distance(start, end);
  arcIndex = NO_ARC;
}

Edge::Edge(const Vec2& a, const Vec2& b, int orient) : start(a), end(b) {
  mid.x = (b.x + a.x) * 0.5;
  mid.y = (b.y + a.y) * 0.5;
  if (orient == 1 && start > end) {
    std::swap(start, end);
  }
  kind = EDGE_DIAGONAL;
  length = Distance(start, end);
  arcIndex = NO_ARC;
}

void SwapEnds(Edge& e) {
  const Vec2 first = e.start;
  e.start = e.end;
  e.end = first;
}

// Direction counts: an edge and its reverse differ unless the edge's two ends themselves compare
// equal.
bool operator==(const Edge& e, const Edge& f) { return e.start == f.start && e.end == f.end; }

}  // namespace kanvo4
