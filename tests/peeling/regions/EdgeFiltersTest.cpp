#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "peeling/regions/RegionEdges.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

Edge LineEdge(double x1, double y1, double x2, double y2) {
  return Edge(Vec2(x1, y1), Vec2(x2, y2), 1);
}

TEST(OrientEdges, PutsTheSmallerPointFirstAndKeepsTheRest) {
  std::vector<Edge> edges = test::Chain({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  edges[2].kind = 7;
  OrientEdges(edges);
  EXPECT_EQ(test::Describe(edges), "(0,0)>(4,0) (4,0)>(4,3) (0,3)>(4,3) (0,0)>(0,3)");
  EXPECT_EQ(edges[2].kind, 7);
  EXPECT_EQ(edges[2].mid.x, 2.0);
}

TEST(RemoveCrossing, OnlyProperCrossingsRemove) {
  const std::vector<Edge> reference = {LineEdge(0, 0, 4, 0)};
  std::vector<Edge> candidates = {
      LineEdge(2, -1, 2, 1),  // crosses inside both
      LineEdge(4, -1, 4, 1),  // through the reference's end
      LineEdge(2, 0, 2, 3),   // starts on the reference
      LineEdge(5, -1, 5, 1),  // crosses the line beyond the end
      LineEdge(1, 0, 3, 0),   // along the reference: parallel
      LineEdge(1, -1, 3, 1),  // crosses inside both
  };
  RemoveCrossing(reference, candidates);
  EXPECT_EQ(test::Describe(candidates), "(4,-1)>(4,1) (2,0)>(2,3) (5,-1)>(5,1) (1,0)>(3,0)");
}

TEST(RemoveCrossing, SameListKeepsTheEarlierOfTwoCrossingElements) {
  std::vector<Edge> fan = {LineEdge(0, 0, 4, 3), LineEdge(0, 3, 4, 0), LineEdge(0, 0, 1, 1)};
  RemoveCrossing(fan, fan);
  EXPECT_EQ(test::Describe(fan), "(0,0)>(4,3) (0,0)>(1,1)");
  std::vector<Edge> reversed = {LineEdge(0, 3, 4, 0), LineEdge(0, 0, 4, 3)};
  RemoveCrossing(reversed, reversed);
  EXPECT_EQ(test::Describe(reversed), "(0,3)>(4,0)");
}

// `later` ends on `earlier` so close to a grid boundary that the crossing
// point, computed with `later` first, lands strictly inside `earlier`, but
// with `earlier` first lands on its end: only `later` removes the other.
const Edge EARLIER = LineEdge(0.0, 30.0 / 7.0, 2.57185, 8.0);
const Edge LATER = LineEdge(11.0 / 7.0, 8.0, 19.0 / 7.0, 8.0);

TEST(RemoveCrossing, CrossingDependsOnWhichEdgeIsTheReference) {
  std::vector<Edge> candidates = {EARLIER};
  RemoveCrossing({LATER}, candidates);
  EXPECT_TRUE(candidates.empty());
  candidates = {LATER};
  RemoveCrossing({EARLIER}, candidates);
  EXPECT_EQ(candidates.size(), 1u);
}

TEST(RemoveCrossing, PositionIsNotCorrectedAfterRemovingAnEarlierElement) {
  // LATER removes EARLIER at its turn; position 1 then holds the vertical,
  // which goes on with the turn and removes LATER. Its own turn never comes,
  // and the turn ends once the position lies past the end of the list.
  const Edge vertical = LineEdge(2.65, 7.0, 2.65, 9.0);
  std::vector<Edge> list = {EARLIER, LATER, vertical};
  RemoveCrossing(list, list);
  EXPECT_EQ(test::Describe(list), test::Describe({vertical}));
}

TEST(RemoveCovering, ReferenceModeRemovesCandidatesAlongAndAroundAReferenceEdge) {
  const std::vector<Edge> reference = {LineEdge(2, 0, 4, 0)};
  std::vector<Edge> candidates = {
      LineEdge(0, 0, 6, 0),  // contains it
      LineEdge(2, 0, 4, 0),  // the same ends
      LineEdge(3, 0, 6, 0),  // overlaps, does not contain
      LineEdge(0, 1, 6, 1),  // parallel, not on the line
      LineEdge(0, 0, 4, 0),  // contains it, sharing an end
  };
  RemoveCovering(reference, candidates, 2);
  EXPECT_EQ(test::Describe(candidates), "(3,0)>(6,0) (0,1)>(6,1)");
}

TEST(RemoveCovering, SameListModeDropsDuplicatesAndKeepsTheShorterPieces) {
  std::vector<Edge> list = {LineEdge(0, 0, 4, 0), LineEdge(0, 0, 2, 0), LineEdge(4, 0, 0, 0),
                            LineEdge(2, 0, 4, 0), LineEdge(0, 0, 2, 0), LineEdge(0, 0, 3, 3)};
  RemoveCovering(list, list, 1);
  EXPECT_EQ(test::Describe(list), "(0,0)>(2,0) (2,0)>(4,0) (0,0)>(3,3)");
}

// Collinear pieces on lines of every kind: flat, steep (under 0.01 wide),
// vertical, far from the origin and at infinity. Lines less than 0.01
// apart count as one; an infinite end falls in the grid cell of 0.
TEST(RemoveCovering, SameListModeFindsCoveringPiecesOnLinesOfAnySlope) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<Edge>> lists = {
      {LineEdge(0, 5, 9, 5), LineEdge(3, 5, 4, 5), LineEdge(0, 5.005, 9, 5.005)},
      {LineEdge(7, 0, 7, 9), LineEdge(7, 2, 7, 3), LineEdge(7.004, 1, 7.004, 9.5)},
      {LineEdge(7, 0, 7.005, 9), LineEdge(7.001, 2, 7.002, 4), LineEdge(7.02, 0, 7.02, 9)},
      {LineEdge(1e6, 1e6, 1e6 + 1, 1e6 + 3), LineEdge(1e6 + 0.25, 1e6 + 0.75, 1e6 + 0.5, 1e6 + 1.5)},
      {LineEdge(0, 0, 1e-3, 1e12), LineEdge(0, 0, 1e-4, 1e11)},
      {LineEdge(inf, 0, inf, 5), LineEdge(inf, 1, inf, 2), LineEdge(0, 0, inf, 0),
       LineEdge(2, 0, 3, 0)},
  };
  const std::vector<std::string> kept = {
      "(3,5)>(4,5)",
      "(7,2)>(7,3) (7.004,1)>(7.004,9.5)",
      "(7.001,2)>(7.002,4) (7.02,0)>(7.02,9)",
      "(1000000.25,1000000.75)>(1000000.5,1000001.5)",
      "(0,0)>(1e-04,1e+11)",
      "(inf,1)>(inf,2) (0,0)>(inf,0) (2,0)>(3,0)",
  };
  for (std::size_t k = 0; k < lists.size(); ++k) {
    std::vector<Edge> list = lists[k];
    RemoveCovering(list, list, 1);
    EXPECT_EQ(test::Describe(list), kept[k]) << "list " << k;
  }
}

TEST(KeepByRayParity, KeepsInsideForFilledLoopsAndOutsideForHoles) {
  std::vector<Edge> boundary = test::Chain({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  OrientEdges(boundary);
  // Midpoints (1,1) inside, (6,1) outside, (1,4) on the top side's height:
  // that ray meets the corner (4,4), is moved up and then crosses nothing.
  // (4,2) lies on the right side, where a crossing at its own x does not count.
  const std::vector<Edge> candidates = {LineEdge(0, 0, 2, 2), LineEdge(5, 0, 7, 2),
                                        LineEdge(0, 4, 2, 4), LineEdge(2, 2, 6, 2)};
  for (const std::int32_t kind : {LOOP_PLAIN, LOOP_OUTER}) {
    std::vector<Edge> kept = candidates;
    KeepByRayParity(boundary, kept, kind);
    EXPECT_EQ(test::Describe(kept), "(0,0)>(2,2)") << kind;
  }
  std::vector<Edge> kept = candidates;
  KeepByRayParity(boundary, kept, LOOP_HOLE);
  EXPECT_EQ(test::Describe(kept), "(5,0)>(7,2) (0,4)>(2,4) (2,2)>(6,2)");
}

TEST(KeepByRayParity, GivesUpAfterTenThousandMovesAndCountsAsOutside) {
  // A horizontal side starting where the parallel result compares equal
  // meets every moved ray "at its vertex"; the vertical side alone would
  // make the midpoint inside.
  const std::vector<Edge> boundary = {LineEdge(10, -5, 10, 5), LineEdge(27643.7232, 0, 27650, 0)};
  std::vector<Edge> hole = {LineEdge(0, 1, 2, 1)};
  KeepByRayParity(boundary, hole, LOOP_HOLE);
  EXPECT_EQ(hole.size(), 1u);
  std::vector<Edge> plain = {LineEdge(0, 1, 2, 1)};
  KeepByRayParity(boundary, plain, LOOP_PLAIN);
  EXPECT_TRUE(plain.empty());
}

}  // namespace
}  // namespace kanvo4
