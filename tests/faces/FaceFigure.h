#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "support/Figure.h"

namespace kanvo4::test {

// A figure's edges and arc pieces as reading gives them.
struct FaceFigure {
  std::vector<Edge> edges;
  std::vector<ArcRecord> arcs;
};

// The lines first, then the pieces of the "ci" lines, at one piece a quarter.
FaceFigure MakeFaceFigure(const Lines& lines, const std::vector<std::string>& circles = {});

// The lines of the closed polygon through the corners.
Lines Closed(const std::vector<Vec2>& corners);

// Signed area of a triangle: positive when counter-clockwise.
double SignedArea(const std::array<Vec2, 3>& t);

Vec2 Centroid(const std::array<Vec2, 3>& t);

}  // namespace kanvo4::test
