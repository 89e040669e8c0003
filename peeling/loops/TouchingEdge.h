#pragma once

#include <cstddef>
#include <vector>

#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

inline constexpr std::size_t NO_EDGE = static_cast<std::size_t>(-1);

// Position of the first edge, in list order, with an end at point (start
// tested before end), or NO_EDGE. Where several edges meet, the earliest wins.
std::size_t FindTouchingEdge(const std::vector<Edge>& edges, const Vec2& point);

}  // namespace kanvo4
