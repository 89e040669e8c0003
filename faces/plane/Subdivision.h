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

// The point with -0 made +0 (adding zero does it): both are one point, and
// must meet and print alike.
inline Vec2 Plain(const Vec2& v) { return Vec2(v.x + 0.0, v.y + 0.0); }

inline constexpr std::int32_t NO_TRIANGLE = -1;

// A constrained edge of the triangulation, directed from `fromVertex` to
// `toVertex`, with the faces on its left and right, and the triangles there
// (NO_TRIANGLE beyond the triangulation's hull).
struct Wall {
  std::int32_t leftFace;
  std::int32_t rightFace;
  std::int32_t fromVertex;
  std::int32_t toVertex;
  std::int32_t leftTriangle = NO_TRIANGLE;
  std::int32_t rightTriangle = NO_TRIANGLE;
};

// A wall one origin runs along, and whether it runs from the wall's
// fromVertex to its toVertex.
struct Run {
  std::int32_t wall;
  bool forward;
};

// The plane cut by all segments: faces are maximal sets of triangles
// connected across edges that no segment covers. Face 0 is the unbounded one.
struct Subdivision {
  std::int32_t faceCount = 1;
  std::int32_t vertexCount = 0;
  // Where each vertex lies, by number.
  std::vector<Vec2> vertices;
  // The walls at vertex v, counter-clockwise around it, are
  // around[aroundStart[v]] up to around[aroundStart[v + 1]].
  std::vector<std::size_t> aroundStart;
  std::vector<std::int32_t> around;
  // The bounded triangles, counter-clockwise, and the face of each.
  std::vector<std::array<Vec2, 3>> triangles;
  std::vector<std::int32_t> triangleFaces;
  std::vector<Wall> walls;
  // The runs of origin k, in order along it, are runs[runStart[k]] up to
  // runs[runStart[k + 1]], for the origins asked for; none for the others.
  std::vector<std::size_t> runStart;
  std::vector<Run> runs;
  // Origins whose walls could not be traced (none in practice): their runs
  // are missing.
  std::vector<bool> untraced;
};

// Takes segments with finite coordinates and origins in [0, originCount);
// zero-length segments are ignored. Crossings, touches and overlaps cut the
// segments. Ends closer than `snapDistance` to another segment are first
// moved onto it (the segment is cut there), so near-touches count as touches.
// Gives the runs of every origin for which `traceOrigin` is true (one entry
// per origin), and of every origin where `traceWhereEndsMeet` is set and
// an end lies at a vertex of four walls or more. Gives the same result for
// the same input on every platform.
Subdivision Subdivide(std::vector<Segment> segments, std::int32_t originCount,
                      const std::vector<bool>& traceOrigin, double snapDistance,
                      const std::vector<bool>& curved = {}, bool traceWhereEndsMeet = false);

// Most corners the subdivision may make, the segments' crossings included:
// under a gigabyte. A figure whose lines cross more often (an arc of
// hundreds of turns, each crossing all others) is refused with
// FigureTooComplex rather than exhausting memory.
inline constexpr std::size_t MAX_SUBDIVISION_CORNERS = 1250000;

struct FigureTooComplex : std::runtime_error {
  FigureTooComplex() : std::runtime_error("more crossings than can be cut") {}
};

// +1 when c lies left of the line from a to b, -1 right, 0 on it; exact.
int Orientation(const Vec2& a, const Vec2& b, const Vec2& c);

}  // namespace kanvo4::faces
