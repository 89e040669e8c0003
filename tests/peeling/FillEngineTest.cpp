#include <gtest/gtest.h>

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

TEST(FillEngine, OpenChainsGiveNoRecords) {
  EXPECT_TRUE(FillEngine().Run(FigureOf({{0, 0, 10, 0}, {10, 0, 10, 10}})).records.empty());
}

TEST(FillEngine, ClosedFiguresBecomeNestedHeadToTailLoops) {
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

TEST(FillEngine, TooLargeRegionIsRefusedWithoutRecords) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 501; ++i) corners.emplace_back(i, i % 2 == 0 ? 0.0 : -1.0);
  corners.emplace_back(250, 1000);
  const EngineFill fill = FillEngine().Run(FigureOf(test::PolygonLines(corners)));
  EXPECT_TRUE(fill.regionTooLarge);
  EXPECT_TRUE(fill.records.empty());
}

}  // namespace
}  // namespace kanvo4
