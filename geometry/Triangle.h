#pragma once

#include <array>

#include "geometry/Vec2.h"

namespace kanvo4 {

// The corners of one filled triangle, as an "sl" record gives them.
using Triangle = std::array<Vec2, 3>;

}  // namespace kanvo4
