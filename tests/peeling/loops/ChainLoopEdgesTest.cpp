/*
 * Checks that ChainLoopEdges puts each loop's edges in travel order and turns them so that one
 * ends where the next begins. The table cases build a single loop by hand and compare its edges as
 * text; the two tests after it check that the other fields survive and that loops straight from
 * extraction chain correctly. Input edges pass through helpers that store the smaller end first,
 * so about half the edges of a ring typically need turning.
 */
#include <gtest/gtest.h>

#include "peeling/loops/ChainLoopEdges.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

struct ChainingCase {
  const char* name;
  test::Lines edges;  // one loop's edges as extraction left them
  // Expected edges after chaining as Describe prints them; an edge that the chain never reaches is
  // missing from the text.
  std::string chained;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChainingCase; failures then show the case name.
void PrintTo(const ChainingCase& c, std::ostream* os) { *os << c.name; }

// In the first case the chain goes from (1,0) to (1,1). The next edge, (0,1)>(1,1), touches that
// point with its second end, so it is turned to (1,1)>(0,1); the last edge is turned for the same
// reason.
const ChainingCase CHAINING_CASES[] = {
    {"SquareGetsItsLastTwoEdgesReversed",
     {{0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}},
     "(0,0)>(1,0) (1,0)>(1,1) (1,1)>(0,1) (0,1)>(0,0)"},
    // The first edge sets the direction of travel, clockwise here.
    {"UpperSideFirstRunsLeftToRight",
     {{0, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 1}},
     "(0,1)>(1,1) (1,1)>(1,0) (1,0)>(0,0) (0,0)>(0,1)"},
    {"LineGivenTwiceRunsBack", {{0, 0, 5, 5}, {0, 0, 5, 5}}, "(0,0)>(5,5) (5,5)>(0,0)"},
    {"ChainFollowsEndPointsNotListOrder",
     {{0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}},
     "(0,0)>(1,0) (1,0)>(1,1) (1,1)>(0,1) (0,1)>(0,0)"},
    // At the shared point (2, 2) the first touching edge in the list closes
    // the left ring; the right ring can no longer be reached and is dropped.
    {"FigureEightDropsTheUnreachedRing",
     {{0, 0, 2, 2}, {0, 4, 2, 2}, {0, 0, 0, 4}, {2, 2, 4, 0}, {4, 0, 4, 4}, {2, 2, 4, 4}},
     "(0,0)>(2,2) (2,2)>(0,4) (0,4)>(0,0)"},
    {"FigureEightTakenWhole",
     {{0, 0, 2, 2}, {2, 2, 4, 0}, {4, 0, 4, 4}, {2, 2, 4, 4}, {0, 4, 2, 2}, {0, 0, 0, 4}},
     "(0,0)>(2,2) (2,2)>(4,0) (4,0)>(4,4) (4,4)>(2,2) (2,2)>(0,4) (0,4)>(0,0)"},
    {"EndsInOneGridCellChain",
     {{0, 0, 1, 0}, {1.00004, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}},
     "(0,0)>(1,0) (1.00004,0)>(1,1) (1,1)>(0,1) (0,1)>(0,0)"},
    {"SingleEdgeStays", {{0, 0, 3, 0}}, "(0,0)>(3,0)"},
};

class ChainLoopEdgesTest : public ::testing::TestWithParam<ChainingCase> {};

TEST_P(ChainLoopEdgesTest, EdgesRunHeadToTail) {
  test::StagedFill figure;
  Loop loop;
  for (const auto& line : GetParam().edges) {
    loop.edges.push_back(test::LineEdge(line));
  }
  figure.loops = {loop};
  ChainLoopEdges(figure.loops);
  EXPECT_EQ(test::Describe(figure.loops[0].edges), GetParam().chained);
}

INSTANTIATE_TEST_SUITE_P(Loops, ChainLoopEdgesTest, ::testing::ValuesIn(CHAINING_CASES),
                         test::CaseName());

TEST(ChainLoopEdges, ReversedEdgesKeepTheirOtherFieldsAndLoopsKeepTheirLinks) {
  test::StagedFill figure;
  Loop loop;
  for (const auto& line : test::Lines{{0, 0, 4, 0}, {4, 0, 4, 3}, {0, 0, 4, 3}}) {
    loop.edges.push_back(test::LineEdge(line));
  }
  // These values go on the one edge that has to be turned, so a reversal that built a fresh edge
  // from the two points would lose them.
  loop.edges[2].arcIndex = 7;
  loop.edges[2].kind = 1;
  loop.kind = LOOP_HOLE;
  loop.relatedLoops = {1};
  loop.diagonals.push_back(Edge(Vec2(0, 0), Vec2(1, 1), 0));
  // The loop under test stands second, which also shows that chaining goes on past the first loop.
  figure.loops = {Loop(), loop};
  figure.loops[0].edges.push_back(test::LineEdge({9, 9, 8, 8}));
  ChainLoopEdges(figure.loops);

  const Loop& chained = figure.loops[1];
  // Fatal on failure, since the checks below rely on the turned edge being at index 2.
  ASSERT_EQ(test::Describe(chained.edges), "(0,0)>(4,0) (4,0)>(4,3) (4,3)>(0,0)");
  const Edge& reversed = chained.edges[2];
  // Midpoint and length do not depend on direction: from (0,0) to (4,3) they are (2, 1.5) and 5
  // either way.
  EXPECT_EQ(reversed.mid.x, 2.0);
  EXPECT_EQ(reversed.mid.y, 1.5);
  EXPECT_EQ(reversed.length, 5.0);
  EXPECT_EQ(reversed.arcIndex, 7);
  EXPECT_EQ(reversed.kind, 1);
  EXPECT_EQ(chained.kind, LOOP_HOLE);
  EXPECT_EQ(chained.relatedLoops, std::vector<std::int32_t>{1});
  EXPECT_EQ(chained.diagonals.size(), 1u);
  EXPECT_EQ(test::Describe(figure.loops[0].edges), "(8,8)>(9,9)");
}

// Extraction and chaining together: every closed loop comes out head to tail,
// its last edge ending where its first begins.
TEST(ChainLoopEdges, ExtractedLoopsCloseHeadToTail) {
  test::StagedFill figure;
  // The edges of a rectangle and a triangle alternate here, so extraction has to separate them
  // first. The first line is given from right to left but stored as (0,0)>(3,0), and that stored
  // direction sets the rectangle's direction of travel.
  figure.SetPool({{3, 0, 0, 0},
                  {10, 10, 12, 10},
                  {3, 0, 3, 2},
                  {12, 10, 11, 13},
                  {0, 2, 3, 2},
                  {11, 13, 10, 10},
                  {0, 0, 0, 2}});
  // Extraction orders the edges along each ring but leaves their stored directions alone; turning
  // them is left to ChainLoopEdges.
  figure.ExtractAll();
  ChainLoopEdges(figure.loops);
  ASSERT_EQ(figure.loops.size(), 2u);
  EXPECT_EQ(test::Describe(figure.loops[0].edges),
            "(0,0)>(3,0) (3,0)>(3,2) (3,2)>(0,2) (0,2)>(0,0)");
  EXPECT_EQ(test::Describe(figure.loops[1].edges),
            "(10,10)>(12,10) (12,10)>(11,13) (11,13)>(10,10)");
}

}  // namespace
}  // namespace kanvo4
