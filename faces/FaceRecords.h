#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/ArcRecord.h"

namespace kanvo4::faces {

// Takes counter-clockwise triangles. Gives them each started at its smallest
// corner (x first) and sorted, so their order depends only on the triangles.
void SortTriangles(std::vector<std::array<Vec2, 3>>& triangles);

// The "sl" records of the triangles, one line each, in their order.
std::string TriangleRecordsOf(const std::vector<std::array<Vec2, 3>>& triangles);

}  // namespace kanvo4::faces
