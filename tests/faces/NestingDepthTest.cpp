#include "faces/NestingDepth.h"

#include <gtest/gtest.h>

#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

struct DepthCase {
  const char* name;
  std::int32_t faces;
  std::int32_t vertices;
  std::vector<Wall> walls;
  std::vector<std::int32_t> depths;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

const DepthCase DEPTH_CASES[] = {
    {"NoWalls", 1, 0, {}, {0}},
    // One group of walls (vertices 0-1-2) around faces 1 and 2: both its own.
    {"TwoRoomsOfOneGroup", 3, 3, {{1, 0, 0, 1}, {2, 0, 1, 2}, {1, 2, 2, 0}}, {0, 1, 1}},
    // Groups 0-1, 2-3, 4-5 nested: each face one deeper.
    {"ThreeNestedGroups", 4, 6, {{1, 0, 0, 1}, {2, 1, 2, 3}, {3, 2, 4, 5}}, {0, 1, 2, 3}},
    // Two groups side by side in the plane, and a third inside the second.
    {"SiblingsAndAChild", 4, 6, {{1, 0, 0, 1}, {2, 0, 2, 3}, {3, 2, 4, 5}}, {0, 1, 1, 2}},
    // The walls are listed inside out; the depths follow the nesting.
    {"InsideOutOrder", 4, 6, {{0, 3, 5, 4}, {3, 2, 2, 3}, {2, 1, 0, 1}}, {0, 3, 2, 1}},
};

class NestingDepthCases : public testing::TestWithParam<DepthCase> {};

TEST_P(NestingDepthCases, CountEnclosingGroups) {
  const DepthCase& c = GetParam();
  EXPECT_EQ(NestingDepths(c.faces, c.vertices, c.walls), c.depths);
}

INSTANTIATE_TEST_SUITE_P(Table, NestingDepthCases, testing::ValuesIn(DEPTH_CASES), test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
