#pragma once

#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// Parallel lines across an area, each ending on its outline: `lines` of
// them, evenly spaced, at `degrees` to the x axis.

// Across a convex polygon (counter-clockwise).
std::vector<Segment> HatchPolygon(const std::vector<Point>& convex, double degrees, int lines);

// Across a disc: chords of its circle.
std::vector<Segment> HatchDisc(const Point& centre, double radius, double degrees, int lines);

}  // namespace kanvo4::test
