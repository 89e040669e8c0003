#pragma once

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

}  // namespace kanvo4
