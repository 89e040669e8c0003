/*
 * Sorts three triangles in place and compares their written records, which checks corner rotation
 * and list order together.
 */
#include "faces/FaceRecords.h"

#include <gtest/gtest.h>

namespace kanvo4::faces {
namespace {

TEST(SortTriangles, StartsEachAtItsSmallestCornerKeepingItsTurn) {
  // The second triangle has two corners at x = 0, so y decides: it becomes (0, 0), (1, 1), (0, 1).
  std::vector<std::array<Vec2, 3>> triangles{
      {Vec2(5, 5), Vec2(6, 5), Vec2(5, 6)},
      {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)},
      {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)},
  };
  SortTriangles(triangles);
  EXPECT_EQ(TriangleRecordsOf(triangles),
            "sl 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000\n"
            "sl 0.000000 1.000000 1.000000 0.000000 1.000000 1.000000\n"
            "sl 5.000000 5.000000 6.000000 5.000000 5.000000 6.000000\n");
}

}  // namespace
}  // namespace kanvo4::faces
