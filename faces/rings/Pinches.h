#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

inline constexpr std::int32_t NO_CIRCLE = -1;

// The circles whose chords run along a wall, as far as pinches go: up to
// two, and whether anything else (a line, a third circle) runs there too.
struct WallCircles {
  std::int32_t first = NO_CIRCLE;
  std::int32_t second = NO_CIRCLE;
  bool other = false;

  void Add(std::int32_t circle);
};

// A plane with its pinches opened: its vertices and walls, and the walls
// around each vertex.
struct OpenedPlane {
  std::vector<Vec2> vertices;
  std::vector<Wall> walls;
  std::vector<std::size_t> aroundStart;
  std::vector<std::int32_t> around;
  std::vector<bool> counts;
};

// Takes a plane, the walls that count, the face each face belongs to once
// only those walls cut the plane, and the circles along each wall.
// Two circles touching inside one another come within the snapping distance
// of each other near the point they touch, and there run along the same
// walls: the face between them is pinched to nothing, and its rings would
// run round both circles as one. Gives the plane with each such chain of
// walls (from a vertex where the two circles come together to one where
// they part, with nothing else at either) doubled, with its vertices: one
// copy for each circle, the face between the circles on both copies' inner
// sides, so that the circles no longer meet there and each circle's ring
// follows it as drawn; none when there is no such chain. Chains where the
// circles cross are left as they are. The walls around a vertex of two
// walls have no order to keep.
std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCircles>& circles);

}  // namespace kanvo4::faces
