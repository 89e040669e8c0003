/*
 * Exercises the fill from loose edges to output records. Edges are extracted into closed loops,
 * the loops are classed as outer loops or holes, and their edges are chained head to tail; one
 * test calls these three steps itself, in that order. The others go through Run, which gives no
 * value when the work would exceed the budget passed to the constructor, and an empty record list
 * when no loop is closed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "peeling/FillEngine.h"
#include "peeling/loops/ChainLoopEdges.h"
#include "peeling/loops/ClassifyNesting.h"
#include "peeling/loops/ExtractLoop.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

Figure FigureOf(const test::Lines& lines) {
  Figure figure;
  for (const auto& line : lines) figure.edges.push_back(test::LineEdge(line));
  return figure;
}

constexpr double NO_LIMIT = 1e300;

TEST(FillEngine, OpenChainsGiveNoRecords) {
  const std::optional<FillOutput> out =
      FillEngine(NO_LIMIT).Run(FigureOf({{0, 0, 10, 0}, {10, 0, 10, 10}}));
  // A figure with nothing to fill still yields a value; a missing one means that the budget was
  // exceeded.
  ASSERT_TRUE(out.has_value());
  EXPECT_TRUE(out->records.empty());
}

TEST(FillEngine, TrianglesFollowTheirRecords) {
  const std::optional<FillOutput> out =
      FillEngine(NO_LIMIT).Run(FigureOf(test::PolygonLines({{0, 0}, {4, 0}, {4, 3}, {0, 3}})));
  ASSERT_TRUE(out.has_value());
  // Four corners give two triangles, and both lists share their index: the third corner of
  // triangle 0 is the (4, 3) that ends record 0.
  ASSERT_EQ(out->records.size(), 2u);
  ASSERT_EQ(out->triangles.size(), 2u);
  EXPECT_EQ(out->records[0], "sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\n");
  EXPECT_TRUE(out->triangles[0][2] == Vec2(4, 3));
}

TEST(FillEngine, ClosedFiguresBecomeNestedHeadToTailLoops) {
  // The later sides of the square are written against the direction of its first, so chaining has
  // to turn them. The lone edge from (20,20) to (21,21) closes nothing and is dropped.
  // relatedLoops holds indexes into the loop vector, here pointing from outer loop to hole and
  // back.
  std::vector<Loop> loops = ExtractLoops(FigureOf({{0, 0, 10, 0},
                                                   {10, 10, 10, 0},
                                                   {0, 10, 10, 10},
                                                   {0, 0, 0, 10},
                                                   {2, 2, 4, 2},
                                                   {4, 2, 3, 4},
                                                   {3, 4, 2, 2},
                                                   {20, 20, 21, 21}})
                                             .edges);
  ClassifyNesting(loops);
  ChainLoopEdges(loops);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].kind, LOOP_OUTER);
  EXPECT_EQ(loops[0].relatedLoops, std::vector<std::int32_t>{1});
  EXPECT_EQ(loops[1].kind, LOOP_HOLE);
  EXPECT_EQ(loops[1].relatedLoops, std::vector<std::int32_t>{0});
  // Head to tail, in the direction of each loop's first edge.
  EXPECT_EQ(test::Describe(loops[0].edges),
            "(0,0)>(10,0) (10,0)>(10,10) (10,10)>(0,10) (0,10)>(0,0)");
  EXPECT_EQ(test::Describe(loops[1].edges), "(2,2)>(4,2) (4,2)>(3,4) (3,4)>(2,2)");
}

// The budget counts the square of the edges before extraction, and the cube
// of every region's corners once the loops are known.
TEST(FillEngine, FigureOverTheBudgetIsNotFilled) {
  const Figure square = FigureOf(test::PolygonLines({{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
  // Four edges cost 4 * 4 = 16 and the single region 4 * 4 * 4 = 64. A budget of exactly 80 is
  // enough, 79 fails once the loops are known, and 15 fails before extraction.
  EXPECT_TRUE(FillEngine(16.0 + 64.0).Run(square).has_value());
  EXPECT_FALSE(FillEngine(16.0 + 63.0).Run(square).has_value());
  EXPECT_FALSE(FillEngine(15.0).Run(square).has_value());
  // Open lines cost only their square: they make no region.
  EXPECT_TRUE(FillEngine(16.0)
                  .Run(FigureOf({{0, 0, 1, 0}, {2, 0, 3, 0}, {4, 0, 5, 0}, {6, 0, 7, 0}}))
                  .has_value());
}

}  // namespace
}  // namespace kanvo4
