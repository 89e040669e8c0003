#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peeling/regions/RegionsWithinLimit.h"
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

struct LimitCase {
  std::string name;
  std::vector<Loop> loops;
  bool within;
};

class RegionLimit : public ::testing::TestWithParam<LimitCase> {};

// A region is a loop with, when it is an outer loop, all its holes.
TEST_P(RegionLimit, CountsTheCornersCutTogether) {
  EXPECT_EQ(RegionsWithinLimit(GetParam().loops), GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegionLimit,
    ::testing::Values(
        LimitCase{"PlainLoopAtTheLimit", {LoopOf(3, LOOP_PLAIN), LoopOf(500, LOOP_PLAIN)}, true},
        LimitCase{"PlainLoopPastTheLimit", {LoopOf(501, LOOP_PLAIN)}, false},
        LimitCase{"OuterLoopWithHolesAtTheLimit",
                  {LoopOf(4, LOOP_OUTER, {1, 2}), LoopOf(300, LOOP_HOLE, {0}),
                   LoopOf(196, LOOP_HOLE, {0})},
                  true},
        LimitCase{"OuterLoopWithHolesPastTheLimit",
                  {LoopOf(4, LOOP_OUTER, {1, 2}), LoopOf(300, LOOP_HOLE, {0}),
                   LoopOf(197, LOOP_HOLE, {0})},
                  false},
        // A hole's own corners are cut when its pockets are prepared.
        LimitCase{"HolePastTheLimit", {LoopOf(501, LOOP_HOLE, {1}), LoopOf(4, LOOP_PLAIN)}, false},
        // Related loops of a hole are its container, not cut with it.
        LimitCase{"HoleInALargeLoop", {LoopOf(4, LOOP_HOLE, {1}), LoopOf(499, LOOP_PLAIN)}, true}),
    test::CaseName{});

}  // namespace
}  // namespace kanvo4
