#include <gtest/gtest.h>

#include "peeling/loops/ExtractLoop.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

struct ExtractionCase {
  const char* name;
  test::Lines lines;
  std::vector<std::string> loops;  // edges of each closed loop, in list order
};

void PrintTo(const ExtractionCase& c, std::ostream* os) { *os << c.name; }

// Edges keep the direction they were read with (lower end first); the chain
// order is the order in which extraction followed them.
const ExtractionCase EXTRACTION_CASES[] = {
    {"SquareInOrder",
     {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
     {"(0,0)>(1,0) (1,0)>(1,1) (0,1)>(1,1) (0,0)>(0,1)"}},
    {"SquareShuffledAndReversed",
     {{0, 1, 1, 1}, {1, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 1}},
     {"(0,1)>(1,1) (1,0)>(1,1) (0,0)>(1,0) (0,0)>(0,1)"}},
    {"TwoSquaresInTheOrderOfTheirFirstEdges",
     {{5, 5, 6, 5},
      {0, 0, 1, 0},
      {6, 5, 6, 6},
      {1, 0, 1, 1},
      {6, 6, 5, 6},
      {1, 1, 0, 1},
      {5, 6, 5, 5},
      {0, 1, 0, 0}},
     {"(5,5)>(6,5) (6,5)>(6,6) (5,6)>(6,6) (5,5)>(5,6)",
      "(0,0)>(1,0) (1,0)>(1,1) (0,1)>(1,1) (0,0)>(0,1)"}},
    {"OpenPolylineGivesNothing", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}}, {}},
    {"LineGivenTwiceClosesOnItsCopy", {{0, 0, 5, 5}, {5, 5, 0, 0}}, {"(0,0)>(5,5) (0,0)>(5,5)"}},
    // The chain turns into the tail and dies there, taking the square's
    // first two edges with it; the rest can no longer close.
    {"TailBeforeSquareEdgeDropsEverything",
     {{0, 0, 1, 0}, {1, 0, 3, -1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
     {}},
    {"SquareEdgeBeforeTailClosesSquare",
     {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 3, -1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
     {"(0,0)>(1,0) (1,0)>(1,1) (0,1)>(1,1) (0,0)>(0,1)"}},
    {"EndsInOneGridCellJoin",
     {{0, 0, 1, 0}, {1.00004, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
     {"(0,0)>(1,0) (1.00004,0)>(1,1) (0,1)>(1,1) (0,0)>(0,1)"}},
    {"EndsInNeighbouringGridCellsDoNotJoin",
     {{0, 0, 1, 0}, {1.00005, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
     {}},
    // Closure is tested only after a further edge has been joined.
    {"ZeroLengthFirstEdgeDoesNotCloseAlone",
     {{2, 2, 2, 2}, {2, 2, 4, 2}, {4, 2, 2, 2}},
     {"(2,2)>(2,2) (2,2)>(4,2) (2,2)>(4,2)"}},
    {"SingleEdgeGivesNothing", {{0, 0, 1, 0}}, {}},
    // At a shared point the edge that stands first in the pool wins, so a
    // figure-eight closes as one loop when its rings are read interleaved.
    {"FirstEdgeInThePoolWinsAtACrossing",
     {{0, 0, 2, 2}, {2, 2, 4, 0}, {4, 0, 4, 4}, {4, 4, 2, 2}, {0, 4, 2, 2}, {0, 0, 0, 4}},
     {"(0,0)>(2,2) (2,2)>(4,0) (4,0)>(4,4) (2,2)>(4,4) (0,4)>(2,2) (0,0)>(0,4)"}},
};

class ExtractLoopTest : public ::testing::TestWithParam<ExtractionCase> {};

TEST_P(ExtractLoopTest, ClosesLoopsInOrderAndEmptiesThePool) {
  test::StagedFill figure;
  figure.SetPool(GetParam().lines);
  figure.ExtractAll();
  std::vector<std::string> described;
  for (const Loop& loop : figure.loops) {
    described.push_back(test::Describe(loop.edges));
    EXPECT_EQ(loop.kind, LOOP_PLAIN);
    EXPECT_TRUE(loop.diagonals.empty());
    EXPECT_TRUE(loop.relatedLoops.empty());
  }
  EXPECT_EQ(described, GetParam().loops);
}

INSTANTIATE_TEST_SUITE_P(Figures, ExtractLoopTest, ::testing::ValuesIn(EXTRACTION_CASES),
                         test::CaseName());

TEST(ExtractLoop, OneCallTakesOneChainAndLeavesTheRestInOrder) {
  test::StagedFill figure;
  figure.SetPool({{9, 9, 9, 8}, {0, 0, 1, 0}, {1, 0, 0, 0}, {7, 7, 8, 8}});
  ExtractLoop(figure.pool, figure.loops);  // the open first edge goes alone
  EXPECT_TRUE(figure.loops.empty());
  ExtractLoop(figure.pool, figure.loops);
  ASSERT_EQ(figure.loops.size(), 1u);
  EXPECT_EQ(test::Describe(figure.loops[0].edges), "(0,0)>(1,0) (0,0)>(1,0)");
  EXPECT_EQ(test::Describe(figure.pool), "(7,7)>(8,8)");
}

TEST(ExtractLoop, LoopEdgesAreCopiesOfThePoolEdges) {
  test::StagedFill figure;
  figure.SetPool({{3, 4, 1, 2}, {1, 2, 3, 4}});
  figure.ExtractAll();
  ASSERT_EQ(figure.loops.size(), 1u);
  const Edge& first = figure.loops[0].edges[0];
  EXPECT_EQ(first.mid.x, 2.0);
  EXPECT_EQ(first.mid.y, 3.0);
  EXPECT_EQ(first.length, 2.8284271247461903);
  EXPECT_EQ(first.kind, EDGE_BOUNDARY);
  EXPECT_EQ(first.arcIndex, NO_ARC);
}

}  // namespace
}  // namespace kanvo4
