#pragma once

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

// The crossing point of the lines through two edges, by the formula of the
// loop, region and arc stages. Lines closer to parallel than the cross
// product 0.1 give x = NO_POINT, and y = NO_POINT as well when they are one
// line (within SAME_LINE_GAP), else y = 0.
Vec2 LineIntersection(const Edge& a, const Edge& b);

// Where the edge's line crosses the y axis; parallel lines that are not
// steep are compared by it.
double YAxisIntercept(const Edge& e);

// Where the tangent at `chordStart`, an end of the piece's chord, meets the
// piece's middle radius, by LineIntersection: the parallel marker for a
// piece so small that the two lines meet at a small angle.
Vec2 TangentCrossing(const ArcRecord& piece, const Vec2& chordStart);

}  // namespace kanvo4
