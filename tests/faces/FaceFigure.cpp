#include "faces/FaceFigure.h"

namespace kanvo4::test {

FaceFigure MakeFaceFigure(const Lines& lines, const std::vector<std::string>& circles) {
  StagedFill figure;
  figure.SetPool(lines, circles);
  return {figure.pool, figure.arcs};
}

Lines Closed(const std::vector<Vec2>& corners) { return PolygonLines(corners); }

double SignedArea(const std::array<Vec2, 3>& t) {
  return ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2.0;
}

Vec2 Centroid(const std::array<Vec2, 3>& t) {
  return Vec2((t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0);
}

}  // namespace kanvo4::test
