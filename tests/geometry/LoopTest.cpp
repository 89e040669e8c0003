/*
 * Pins down that a new Loop has empty lists and the plain kind, and that a copy owns its edges,
 * diagonals and related loop numbers, so editing, clearing or extending them leaves the source as
 * it was.
 */
#include <gtest/gtest.h>

#include "geometry/Loop.h"

namespace kanvo4 {
namespace {

TEST(Loop, StartsEmptyAndPlain) {
  const Loop loop;
  EXPECT_TRUE(loop.edges.empty());
  EXPECT_TRUE(loop.diagonals.empty());
  EXPECT_TRUE(loop.relatedLoops.empty());
  EXPECT_EQ(loop.kind, LOOP_PLAIN);
}

TEST(Loop, CopiesShareNothing) {
  Loop original;
  original.edges.emplace_back(0.0, 0.0, 1.0, 0.0);
  original.diagonals.emplace_back(Vec2(0, 0), Vec2(1, 1), 1);
  original.relatedLoops.push_back(3);
  Loop copy = original;
  copy.edges[0].kind = 1;
  copy.diagonals.clear();
  copy.relatedLoops.push_back(4);
  EXPECT_EQ(original.edges[0].kind, EDGE_BOUNDARY);
  EXPECT_EQ(original.diagonals.size(), 1u);
  EXPECT_EQ(original.relatedLoops, std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace kanvo4
