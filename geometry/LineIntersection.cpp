/*
 * Intersects the infinite lines through two edges with determinants, so the crossing may lie
 * beyond their ends, and returns a NO_POINT marker for nearly parallel lines. TangentCrossing
 * builds two edges and goes through the same routine, so its callers must expect that marker too.
 */
#include "geometry/LineIntersection.h"

#include <cmath>

namespace kanvo4 {

namespace {

// y of the parallel result: 0.0 for distinct parallel lines, NO_POINT when
// they coincide. A NaN or infinite gap fails the >= test on purpose.
double ParallelMarkerY(const Edge& a, const Edge& b, double dxa) {
  double gap = 0.0;
  // The y intercept divides by the x extent, so steep lines are compared by the x of their starts
  // instead.
  if (std::fabs(dxa) >= STEEP_EXTENT) {
    gap = YAxisIntercept(a) - YAxisIntercept(b);
  } else {
    gap = a.start.x - b.start.x;
  }
  return std::fabs(gap) >= SAME_LINE_GAP ? 0.0 : NO_POINT;
}

}  // namespace

double YAxisIntercept(const Edge& e) {
  const double dx = e.end.x - e.start.x;
  const double dy = e.end.y - e.start.y;
  return e.start.y - (dy / dx) * e.start.x;
}

Vec2 LineIntersection(const Edge& a, const Edge& b) {
  const double dxa = a.end.x - a.start.x;
  const double dya = a.end.y - a.start.y;
  const double dxb = b.end.x - b.start.x;
  const double dyb = b.end.y - b.start.y;
  const double d = dyb * dxa - dxb * dya;
  // The cross product grows with both lengths, so short edges can count as parallel at any angle:
  // two perpendicular edges of length 0.3 give only 0.09.
  if (std::fabs(d) >= 0.1) {
    const double x = -1.0 *
                     ((((dxb * a.start.x) * dya) - ((dyb * b.start.x) * dxa)) +
                      (((b.start.y - a.start.y) * dxb) * dxa)) /
                     d;
    const double y = ((((dyb * dxa) * a.start.y) - ((dxb * b.start.y) * dya)) +
                      (((b.start.x - a.start.x) * dyb) * dya)) /
                     d;
    return Vec2(x, y);
  }
  return Vec2(NO_POINT, ParallelMarkerY(a, b, dxa));
}

Vec2 TangentCrossing(const ArcRecord& piece, const Vec2& chordStart) {
  const Vec2& s = chordStart;
  const Vec2& c = piece.centre;
  const Edge radial(c, piece.arcMid, 0);
  // The radius at s turned by a quarter: with the centre at (0, 0) and s at (2, 0), the tangent
  // runs to (2, 2).
  const Edge tangent(s, Vec2(s.x + (c.y - s.y), s.y - (c.x - s.x)), 0);
  return LineIntersection(radial, tangent);
}

}  // namespace kanvo4
