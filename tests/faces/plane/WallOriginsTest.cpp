#include "faces/plane/WallOrigins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "faces/FaceFigure.h"

namespace kanvo4::faces {
namespace {

// The origins listed along the wall whose inside holds the point.
std::vector<std::int32_t> OriginsThrough(const Subdivision& plane, const WallOrigins& along,
                                         const Vec2& p) {
  if (const std::optional<std::size_t> w = test::WallThrough(plane, p)) {
    return {along.origins.begin() + static_cast<std::ptrdiff_t>(along.start[*w]),
            along.origins.begin() + static_cast<std::ptrdiff_t>(along.start[*w + 1])};
  }
  ADD_FAILURE() << "no wall through " << p.x << " " << p.y;
  return {};
}

// The plane is cut by Subdivide, the stage below. A square (origins 0 to
// 3), a wall through it drawn twice, the later origin laid first (5, then
// 4), and lines not traced: one along that wall (6), one alone (7).
TEST(OriginsOfWalls, ListsTheTracedOriginsAlongEachWallInOrder) {
  const std::vector<Segment> segments{
      {{5, 10}, {5, 0}, 5}, {{0, 0}, {10, 0}, 0}, {{10, 0}, {10, 10}, 1},
      {{10, 10}, {0, 10}, 2}, {{0, 10}, {0, 0}, 3}, {{5, 0}, {5, 10}, 4},
      {{5, 0}, {5, 10}, 6}, {{2, 2}, {3, 3}, 7}};
  std::vector<bool> traced(8, true);
  traced[6] = false;
  traced[7] = false;
  const Subdivision plane = Subdivide(segments, 8, traced, 0.0001);
  const WallOrigins along = OriginsOfWalls(plane);
  ASSERT_EQ(along.start.size(), plane.walls.size() + 1);
  EXPECT_EQ(along.start.back(), along.origins.size());
  EXPECT_EQ(OriginsThrough(plane, along, {5, 5}), (std::vector<std::int32_t>{4, 5}));
  // The bottom side is cut where the wall meets it: both parts are its.
  EXPECT_EQ(OriginsThrough(plane, along, {2, 0}), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(OriginsThrough(plane, along, {8, 0}), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(OriginsThrough(plane, along, {10, 5}), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(OriginsThrough(plane, along, {2.5, 2.5}), (std::vector<std::int32_t>{}));
}

}  // namespace
}  // namespace kanvo4::faces
