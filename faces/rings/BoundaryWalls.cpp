/*
 * Classifies walls by the fill of the faces beside them and by the enclosing origins that run
 * along them. BoundaryWalls looks both up by wall number, so the area and the origin lists must
 * come from the same plane. OnlyBoundary then condenses its result into one answer.
 */
#include "faces/rings/BoundaryWalls.h"

#include <algorithm>
#include <cstddef>

namespace kanvo4::faces {

namespace {

bool AllEnclose(const std::vector<OriginRole>& roles) {
  return std::all_of(roles.begin(), roles.end(),
                     [](const OriginRole& role) { return role.encloses; });
}

// Whether enclosing origins of two curves, one of them not straight, run
// along the wall.
bool TwoCurvesAlong(const WallOrigins& along, std::size_t wall,
                    const std::vector<OriginRole>& roles) {
  std::int32_t first = NO_CURVE;
  bool curved = false;
  bool two = false;
  for (std::size_t k = along.start[wall]; k < along.start[wall + 1]; ++k) {
    const OriginRole& role = roles[static_cast<std::size_t>(along.origins[k])];
    if (!role.encloses || role.curve == NO_CURVE) {
      continue;
    }
    // No early exit at the second curve: a later origin may be the first that is not straight.
    // Curves 4, 4, 7 with only 7 not straight give true.
    curved = curved || !role.straight;
    if (first == NO_CURVE) {
      first = role.curve;
    } else if (role.curve != first) {
      two = true;
    }
  }
  return two && curved;
}

bool AnyEnclosingAlong(const WallOrigins& along, std::size_t wall,
                       const std::vector<OriginRole>& roles) {
  for (std::size_t k = along.start[wall]; k < along.start[wall + 1]; ++k) {
    if (roles[static_cast<std::size_t>(along.origins[k])].encloses) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<WallSide> BoundaryWalls(const FilledArea& area, const WallOrigins& along,
                                    const std::vector<OriginRole>& roles) {
  // Where every origin encloses, origins may not be traced: every wall is one's.
  const bool allEnclose = AllEnclose(roles);
  const Subdivision& plane = area.plane;
  std::vector<WallSide> sides(plane.walls.size(), WallSide::INNER);
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    const Wall& wall = plane.walls[w];
    const bool left = area.filled[static_cast<std::size_t>(wall.leftFace)];
    const bool right = area.filled[static_cast<std::size_t>(wall.rightFace)];
    // FillFaces merges the faces across such a wall, so its two sides are filled alike; left as
    // INNER, it would make OnlyBoundary false.
    if (!allEnclose && !AnyEnclosingAlong(along, w, roles)) {
      sides[w] = WallSide::CUTS_ONLY;
      continue;
    }
    // Differing fill decides first: a wall that two curves share is PINCHED only where both sides
    // match.
    if (left != right) {
      sides[w] = left ? WallSide::FILL_LEFT : WallSide::FILL_RIGHT;
    } else if (!along.origins.empty() && TwoCurvesAlong(along, w, roles)) {
      sides[w] = WallSide::PINCHED;
    }
  }
  return sides;
}

// CUTS_ONLY walls do not count against the figure, and no walls at all give true.
bool OnlyBoundary(const std::vector<WallSide>& sides) {
  return std::none_of(sides.begin(), sides.end(),
                      [](WallSide side) { return side == WallSide::INNER; });
}

}  // namespace kanvo4::faces
