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

// "sl" record of one triangle.
std::string TriangleRecordOf(const std::array<Vec2, 3>& triangle);

}  // namespace kanvo4::faces
