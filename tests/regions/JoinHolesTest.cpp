#include <gtest/gtest.h>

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

const std::vector<Vec2> SQUARE = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Vec2> SQUARE_HOLE = {{4, 4}, {6, 4}, {6, 6}, {4, 6}};

TEST(MakeBridges, JoinsEveryVertexToEveryDistinctVertexInOrder) {
  const std::vector<Edge> from = test::Chain({{0, 0}, {4, 0}, {0, 4}});
  const std::vector<Edge> to = test::Chain({{1, 1}, {4, 0}});
  std::vector<Edge> bridges = {Edge(Vec2(9, 9), Vec2(8, 8), 0)};
  Do1::MakeBridges(from, to, bridges);
  EXPECT_EQ(test::Describe(bridges),
            "(9,9)>(8,8) (0,0)>(1,1) (0,0)>(4,0) (1,1)>(4,0) (0,4)>(1,1) (0,4)>(4,0)");
}

TEST(JoinHoles, SquareHoleGetsEightBridgesAndNoInsideDiagonal) {
  test::FigureEngine figure;
  figure.engine.loops = {PolygonLoop(SQUARE, LOOP_OUTER, {1}),
                         PolygonLoop(SQUARE_HOLE, LOOP_HOLE, {0})};
  figure.engine.PrepareRegions();
  // Both diagonals of the square cross the hole; the bridges stay in the
  // order they were made, outer vertex by outer vertex.
  EXPECT_EQ(test::Describe(figure.engine.loops[0].diagonals),
            "(0,0)>(4,4) (0,0)>(6,4) (0,0)>(4,6) (6,4)>(10,0) (6,6)>(10,0) "
            "(6,6)>(10,10) (4,6)>(10,10) (0,10)>(4,6)");
  EXPECT_EQ(test::Describe(figure.engine.loops[1].diagonals), "");
}

TEST(JoinHoles, EarlierBridgeWinsOverTheHolesPocketDiagonal) {
  test::FigureEngine figure;
  figure.engine.loops = {
      PolygonLoop({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, LOOP_OUTER, {1}),
      PolygonLoop({{5, 5}, {15, 5}, {15, 15}, {10, 15}, {10, 10}, {5, 10}}, LOOP_HOLE, {0})};
  figure.engine.PrepareRegions();
  // The pocket diagonal (5,10)-(10,15) comes after the bridges and crosses
  // the bridge (0,20)-(10,10); the hole itself keeps it.
  EXPECT_EQ(test::Describe(figure.engine.loops[0].diagonals),
            "(0,0)>(5,5) (0,0)>(15,5) (0,0)>(5,10) (15,5)>(20,0) (15,15)>(20,0) "
            "(15,15)>(20,20) (10,15)>(20,20) (0,20)>(10,15) (0,20)>(10,10) (0,20)>(5,10)");
  EXPECT_EQ(test::Describe(figure.engine.loops[1].diagonals), "(5,10)>(10,15)");
}

TEST(JoinHoles, BridgesBetweenHolesComeAfterThoseFromTheOuterLoop) {
  test::FigureEngine figure;
  figure.engine.loops = {PolygonLoop({{0, 0}, {30, 0}, {30, 10}, {0, 10}}, LOOP_OUTER, {1, 2}),
                         PolygonLoop({{5, 3}, {9, 3}, {9, 7}, {5, 7}}, LOOP_HOLE, {0}),
                         PolygonLoop({{20, 3}, {24, 3}, {24, 7}, {20, 7}}, LOOP_HOLE, {0})};
  figure.engine.PrepareRegions();
  // Outer to first hole, outer to second hole, then first to second hole;
  // earlier segments win where two cross.
  EXPECT_EQ(test::Describe(figure.engine.loops[0].diagonals),
            "(0,0)>(5,3) (0,0)>(9,3) (0,0)>(5,7) (9,3)>(30,0) (9,7)>(30,10) (5,7)>(30,10) "
            "(0,10)>(5,7) (20,3)>(30,0) (24,3)>(30,0) (24,7)>(30,0) (24,7)>(30,10) "
            "(20,7)>(30,10) (9,3)>(20,3) (9,3)>(20,7) (9,7)>(20,7)");
}

}  // namespace
}  // namespace kanvo4
