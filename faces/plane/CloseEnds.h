#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// Takes segments with finite coordinates and a distance >= 0. Gives them with
// ends that lie closer than `distance` to each other (in x and in y) made
// equal, to the smallest of them (x first), also along chains of such ends;
// ends more than twice the distance apart are joined only through such a
// chain (or, where coordinates are so large that one unit in their last
// place exceeds the distance, when one or two such units apart). Segments
// keep their order.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance);

// The same, also giving the distinct ends of the result, sorted (x first),
// and for each segment's start and end (2k, 2k + 1) its place among them.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance,
                                   std::vector<Vec2>& distinctEnds,
                                   std::vector<std::uint32_t>& endIndex);

}  // namespace kanvo4::faces
