#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peeling/regions/RegionCost.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

Loop LoopOf(std::size_t corners, std::int32_t kind, std::vector<std::int32_t> related = {}) {
  Loop loop;
  loop.edges.assign(corners, Edge(0.0, 0.0, 1.0, 1.0));
  loop.kind = kind;
  loop.relatedLoops = std::move(related);
  return loop;
}

struct CostCase {
  std::string name;
  std::vector<Loop> loops;
  double cost;
};

class RegionCostTable : public ::testing::TestWithParam<CostCase> {};

// A region is a loop with, when it is an outer loop, all its holes.
TEST_P(RegionCostTable, CubesTheCornersCutTogether) {
  EXPECT_EQ(RegionCost(GetParam().loops), GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegionCostTable,
    ::testing::Values(
        CostCase{"NoLoops", {}, 0.0},
        CostCase{"PlainLoops", {LoopOf(3, LOOP_PLAIN), LoopOf(10, LOOP_PLAIN)}, 27.0 + 1000.0},
        // The outer loop is cut with both holes; each hole alone for its pockets.
        CostCase{"OuterLoopWithHoles",
                 {LoopOf(4, LOOP_OUTER, {1, 2}), LoopOf(3, LOOP_HOLE, {0}),
                  LoopOf(3, LOOP_HOLE, {0})},
                 1000.0 + 27.0 + 27.0},
        // Related loops of a hole are its container, not cut with it.
        CostCase{"HoleInALargeLoop", {LoopOf(4, LOOP_HOLE, {1}), LoopOf(5, LOOP_OUTER, {0})},
                 64.0 + 729.0}),
    test::CaseName{});

}  // namespace
}  // namespace kanvo4
