#include <gtest/gtest.h>

#include "peeling/regions/PrepareRegions.h"
#include "peeling/regions/RegionEdges.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

Loop PolygonLoop(const std::vector<Vec2>& vertices, std::int32_t kind,
                 std::vector<std::int32_t> related) {
  Loop loop;
  loop.edges = test::Chain(vertices);
  loop.kind = kind;
  loop.relatedLoops = std::move(related);
  return loop;
}

TEST(MakeBridges, JoinsEveryVertexToEveryDistinctVertexInOrder) {
  const std::vector<Edge> from = test::Chain({{0, 0}, {4, 0}, {0, 4}});
  const std::vector<Edge> to = test::Chain({{1, 1}, {4, 0}});
  std::vector<Edge> bridges = {Edge(Vec2(9, 9), Vec2(8, 8), 0)};
  MakeBridges(from, to, bridges);
  EXPECT_EQ(test::Describe(bridges),
            "(9,9)>(8,8) (0,0)>(1,1) (0,0)>(4,0) (1,1)>(4,0) (0,4)>(1,1) (0,4)>(4,0)");
}

// An outer loop (position 0) and its holes, each with the diagonals that
// bridging leaves it.
struct BridgeCase {
  const char* name;
  std::vector<Vec2> outer;
  std::vector<std::vector<Vec2>> holes;
  const char* outerDiagonals;
  std::vector<std::string> holeDiagonals;
};

void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

const BridgeCase BRIDGE_CASES[] = {
    // Both diagonals of the square cross the hole; the bridges stay in the
    // order they were made, outer vertex by outer vertex.
    {"SquareHoleGetsEightBridges",
     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
     {{{4, 4}, {6, 4}, {6, 6}, {4, 6}}},
     "(0,0)>(4,4) (0,0)>(6,4) (0,0)>(4,6) (6,4)>(10,0) (6,6)>(10,0) (6,6)>(10,10) "
     "(4,6)>(10,10) (0,10)>(4,6)",
     {""}},
    // The hole's pocket diagonal (5,10)-(10,15) comes after the bridges and
    // crosses the bridge (0,20)-(10,10); the hole itself keeps it.
    {"EarlierBridgeWinsOverTheHolesPocketDiagonal",
     {{0, 0}, {20, 0}, {20, 20}, {0, 20}},
     {{{5, 5}, {15, 5}, {15, 15}, {10, 15}, {10, 10}, {5, 10}}},
     "(0,0)>(5,5) (0,0)>(15,5) (0,0)>(5,10) (15,5)>(20,0) (15,15)>(20,0) (15,15)>(20,20) "
     "(10,15)>(20,20) (0,20)>(10,15) (0,20)>(10,10) (0,20)>(5,10)",
     {"(5,10)>(10,15)"}},
    // Outer to first hole, outer to second hole, then first to second hole;
    // earlier segments win where two cross.
    {"BridgesBetweenHolesComeLast",
     {{0, 0}, {30, 0}, {30, 10}, {0, 10}},
     {{{5, 3}, {9, 3}, {9, 7}, {5, 7}}, {{20, 3}, {24, 3}, {24, 7}, {20, 7}}},
     "(0,0)>(5,3) (0,0)>(9,3) (0,0)>(5,7) (9,3)>(30,0) (9,7)>(30,10) (5,7)>(30,10) "
     "(0,10)>(5,7) (20,3)>(30,0) (24,3)>(30,0) (24,7)>(30,0) (24,7)>(30,10) "
     "(20,7)>(30,10) (9,3)>(20,3) (9,3)>(20,7) (9,7)>(20,7)",
     {"", ""}},
};

class JoinHolesTable : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(JoinHolesTable, BridgesTheOuterLoopToItsHoles) {
  const BridgeCase& c = GetParam();
  test::StagedFill figure;
  std::vector<std::int32_t> holes;
  for (std::size_t h = 1; h <= c.holes.size(); ++h) {
    holes.push_back(static_cast<std::int32_t>(h));
  }
  figure.loops = {PolygonLoop(c.outer, LOOP_OUTER, holes)};
  for (const auto& hole : c.holes) {
    figure.loops.push_back(PolygonLoop(hole, LOOP_HOLE, {0}));
  }
  PrepareRegions(figure.loops);
  EXPECT_EQ(test::Describe(figure.loops[0].diagonals), c.outerDiagonals);
  for (std::size_t h = 0; h < c.holes.size(); ++h) {
    EXPECT_EQ(test::Describe(figure.loops[h + 1].diagonals), c.holeDiagonals[h]) << h;
  }
}

INSTANTIATE_TEST_SUITE_P(Holes, JoinHolesTable, ::testing::ValuesIn(BRIDGE_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4
