#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <cstdint>
#include <vector>

#include "geometry/Vec2.h"

namespace kanvo4::faces {

// A straight piece of the figure. Every segment names its origin (the line,
// chord or tangent pair it comes from); pieces of one origin keep its
// direction, so its sides stay its sides.
struct Segment {
  Vec2 from;
  Vec2 to;
  std::int32_t origin = 0;
};

// A constrained edge of the triangulation, directed from `fromVertex` to
// `toVertex`, with the faces on its left and right.
struct Wall {
  std::int32_t leftFace;
  std::int32_t rightFace;
  std::int32_t fromVertex;
  std::int32_t toVertex;
};

// The faces left and right of one piece of an origin, seen along it.
struct Sides {
  std::int32_t left;
  std::int32_t right;
};

// The plane cut by all segments: faces are maximal sets of triangles
// connected across edges that no segment covers. Face 0 is the unbounded one.
struct Subdivision {
  std::int32_t faceCount = 1;
  std::int32_t vertexCount = 0;
  // The bounded triangles, counter-clockwise, and the face of each.
  std::vector<std::array<Vec2, 3>> triangles;
  std::vector<std::int32_t> triangleFaces;
  std::vector<Wall> walls;
  // Indexed by origin: the sides of every piece its segments were cut into.
  std::vector<std::vector<Sides>> originSides;
};

// Takes segments with finite coordinates and origins in [0, originCount);
// zero-length segments are ignored. Crossings, touches and overlaps cut the
// segments. Ends closer than `snapDistance` to another segment are first
// moved onto it (the segment is cut there), so near-touches count as touches.
// Gives the same result for the same input on every platform.
Subdivision Subdivide(std::vector<Segment> segments, std::int32_t originCount,
                      double snapDistance);

// Most corners the subdivision may make, the segments' crossings included:
// about 150 megabytes. A figure whose lines cross more often (an arc of
// hundreds of turns, each crossing all others) is refused with
// FigureTooComplex rather than exhausting memory.
inline constexpr std::size_t MAX_SUBDIVISION_CORNERS = 250000;

struct FigureTooComplex : std::runtime_error {
  FigureTooComplex() : std::runtime_error("more crossings than can be cut") {}
};

// +1 when c lies left of the line from a to b, -1 right, 0 on it; exact.
int Orientation(const Vec2& a, const Vec2& b, const Vec2& c);

}  // namespace kanvo4::faces
