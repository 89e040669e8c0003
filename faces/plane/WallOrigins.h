#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// The traced origins along each wall: origins[start[w]] up to
// origins[start[w + 1]], in the order of the origins.
struct WallOrigins {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> origins;
};

WallOrigins OriginsOfWalls(const Subdivision& plane);

}  // namespace kanvo4::faces
