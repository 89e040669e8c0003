/*
 * Builds small inputs for tests of the face code and probes its results by plain geometry. Drawn
 * paths become segments that name their role by index, and a filled area is asked point by point
 * through the signs of triangle areas.
 */
#include "faces/FaceFigure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kanvo4::test {

FaceFigure MakeFaceFigure(const Lines& lines, const std::vector<std::string>& circles) {
  StagedFill figure;
  figure.SetPool(lines, circles);
  return {figure.pool, figure.arcs};
}

Lines Closed(const std::vector<Vec2>& corners) { return PolygonLines(corners); }

// Only points strictly between a wall's ends count: for (0,0) to (10,0) and p (4,0), cross is 0
// and along is 40, below 100.
std::optional<std::size_t> WallThrough(const faces::Subdivision& plane, const Vec2& p) {
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    const Vec2& a = plane.vertices[static_cast<std::size_t>(plane.walls[w].fromVertex)];
    const Vec2& b = plane.vertices[static_cast<std::size_t>(plane.walls[w].toVertex)];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
    const double cross = dx * (p.y - a.y) - dy * (p.x - a.x);
    if (std::fabs(cross) < 1e-9 && along > 0.0 && along < dx * dx + dy * dy) return w;
  }
  return std::nullopt;
}

// Positive for counter-clockwise corners: (0,0), (4,0), (0,3) give 6. FilledAt relies on this
// sign.
double SignedArea(const std::array<Vec2, 3>& t) {
  return ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2.0;
}

Vec2 Centroid(const std::array<Vec2, 3>& t) {
  return Vec2((t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0);
}

LaidPaths LayPaths(const std::vector<DrawnPath>& paths) {
  const bool anyCurve = std::any_of(paths.begin(), paths.end(), [](const DrawnPath& path) {
    return path.kind == DrawnAs::CURVE;
  });
  LaidPaths laid;
  std::int32_t curves = 0;
  for (const DrawnPath& path : paths) {
    const std::int32_t curve = anyCurve ? curves++ : faces::NO_CURVE;
    for (std::size_t k = 0; k + 1 < path.corners.size(); ++k) {
      // A CUTS path has one role for all its segments, other kinds one for each.
      if (path.kind != DrawnAs::CUTS || k == 0) {
        faces::OriginRole role{path.kind != DrawnAs::CUTS, path.traced, faces::NO_CURVE, false};
        if (anyCurve && path.kind == DrawnAs::LINES) {
          // Straight segments each need their own number, while a CURVE path shares one: three
          // LINES segments laid first take 0, 1 and 2, and the next path gets 3.
          role.curve = k == 0 ? curve : curves++;
          role.straight = true;
        } else if (path.kind == DrawnAs::CURVE) {
          role.curve = curve;
        }
        laid.roles.push_back(role);
      }
      // The segment points at the role pushed last, so its role must go in first.
      laid.segments.push_back({path.corners[k], path.corners[k + 1],
                               static_cast<std::int32_t>(laid.roles.size() - 1)});
    }
  }
  return laid;
}

bool FilledAt(const faces::FilledArea& area, const Vec2& p) {
  for (std::size_t k = 0; k < area.plane.triangles.size(); ++k) {
    const std::array<Vec2, 3>& t = area.plane.triangles[k];
    if (SignedArea({t[0], t[1], p}) > 0 && SignedArea({t[1], t[2], p}) > 0 &&
        SignedArea({t[2], t[0], p}) > 0) {
      return area.filled[static_cast<std::size_t>(area.plane.triangleFaces[k])];
    }
  }
  // A point on a triangle's edge gives a zero area and lands here too, so probe points must lie
  // off the edges.
  return area.filled[0];
}

}  // namespace kanvo4::test
