#pragma once

#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The segments with ends closer than `tolerance` (chained) moved onto one
// point, the first of them in input order, so that a circle whose last piece
// ends a rounding error away from its first start is closed. Order and count
// of the segments stay as given; a segment may become a single point.
std::vector<Segment> SnapEnds(const std::vector<Segment>& segments, double tolerance);

// The segments, each bent through the `ends` that lie within `tolerance` of
// its inside (not on its own ends), in order along it: an end that close to
// a line touches it, as in the program.
std::vector<Segment> CutAtNearEnds(const std::vector<Segment>& segments, std::vector<Point> ends,
                                   double tolerance);

}  // namespace kanvo4::test
