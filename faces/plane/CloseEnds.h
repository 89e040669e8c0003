#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// Takes segments with finite coordinates and a distance >= 0. Gives them with
// ends that lie closer than `distance` to each other (dx * dx + dy * dy <
// distance * distance, rule 1 of the joining contract in Tolerances.h) made
// equal, to the smallest of them (x first), also along chains of such ends;
// ends that far apart or farther are joined only through such a chain.
// Segments keep their order.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance);

// The same, also giving the distinct ends of the result, sorted (x first),
// and for each segment's start and end (2k, 2k + 1) its place among them.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance,
                                   std::vector<Vec2>& distinctEnds,
                                   std::vector<std::uint32_t>& endIndex);

}  // namespace kanvo4::faces
