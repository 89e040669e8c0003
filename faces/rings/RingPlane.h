#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// The parts of a subdivision that rings are followed on: its vertices, its
// walls and the walls around each vertex, counter-clockwise.
struct RingPlane {
  const std::vector<Vec2>& vertices;
  const std::vector<Wall>& walls;
  const std::vector<std::size_t>& aroundStart;
  const std::vector<std::int32_t>& around;
};

}  // namespace kanvo4::faces
