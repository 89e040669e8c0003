#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "faces/rings/FilledArea.h"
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

// The wall of the plane whose inside holds the point (within 1e-9 of it).
std::optional<std::size_t> WallThrough(const faces::Subdivision& plane, const Vec2& p);

// Signed area of a triangle: positive when counter-clockwise.
double SignedArea(const std::array<Vec2, 3>& t);

Vec2 Centroid(const std::array<Vec2, 3>& t);

// How a path's sides stand in a figure the face engine cuts.
enum class DrawnAs {
  LINES,  // lines: each side an enclosing origin, a straight curve of its own
  CURVE,  // chords of one circle: each side an enclosing origin, one curve
  CUTS,   // a piece's tangents: one origin that only cuts the plane finer
};

// A path through its corners; a closed one ends where it starts.
struct DrawnPath {
  DrawnAs kind;
  std::vector<Vec2> corners;
  bool traced = true;
};

// The paths' segments and roles, their origins in order: curves are
// numbered only where some path is not straight, as the fill numbers them.
struct LaidPaths {
  std::vector<faces::Segment> segments;
  std::vector<faces::OriginRole> roles;
};

LaidPaths LayPaths(const std::vector<DrawnPath>& paths);

// Whether the face holding p is filled; beyond the triangulation's hull p
// lies in the unbounded face. p must lie on no triangle's side.
bool FilledAt(const faces::FilledArea& area, const Vec2& p);

}  // namespace kanvo4::test
