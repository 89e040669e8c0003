#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peeling/arcs/AssociateArcs.h"
#include "peeling/loops/ClassifyNesting.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

class AssociateArcsTest : public ::testing::Test {
 protected:
  // Reading, extraction and nesting as a run does them, then association.
  void Associate(const test::Lines& lines, const std::vector<std::string>& circles) {
    figure.SetPool(lines, circles);
    figure.ExtractAll();
    ClassifyNesting(figure.loops);
    AssociateArcs(figure.loops, figure.arcs);
  }

  std::vector<std::int32_t> FillCodes() const {
    std::vector<std::int32_t> codes;
    for (const ArcRecord& piece : figure.arcs) codes.push_back(piece.fillCode);
    return codes;
  }

  static std::vector<std::int32_t> ArcIndexes(const std::vector<Edge>& edges) {
    std::vector<std::int32_t> indexes;
    for (const Edge& edge : edges) indexes.push_back(edge.arcIndex);
    return indexes;
  }

  test::StagedFill figure;
};

// Each expected edge as its two ends, compared by the tolerant point test.
void ExpectEdges(const std::vector<Edge>& actual, const std::vector<Edge>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << test::Describe(actual);
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(actual[i] == expected[i]) << i << ": " << test::Describe({actual[i]})
                                          << " expected " << test::Describe({expected[i]});
    EXPECT_EQ(actual[i].kind, EDGE_BOUNDARY) << i;
  }
}

Edge Segment(double x1, double y1, double x2, double y2) {
  return Edge(Vec2(x1, y1), Vec2(x2, y2), 0);
}

TEST_F(AssociateArcsTest, CircleAloneKeepsItsChords) {
  Associate({}, {"ci 0 0 10"});
  ASSERT_EQ(figure.loops.size(), 1u);
  const Loop& circle = figure.loops[0];
  EXPECT_EQ(circle.kind, LOOP_PLAIN);
  EXPECT_EQ(ArcIndexes(circle.edges), (std::vector<std::int32_t>{0, 3, 2, 1}));
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{5, 5, 5, 5}));
}

// Each quarter's chord gives way to the two sides of the circumscribed
// square that meet over it, in the chord's own direction.
TEST_F(AssociateArcsTest, CircleHoleBecomesItsCircumscribedSquare) {
  Associate(test::CentredSquare(20), {"ci 0 0 10"});
  ASSERT_EQ(figure.loops.size(), 2u);
  const Loop& hole = figure.loops[1];
  ASSERT_EQ(hole.kind, LOOP_HOLE);
  ExpectEdges(hole.edges,
              {Segment(0, 10, 10, 10), Segment(10, 10, 10, 0), Segment(0, -10, 10, -10),
               Segment(10, -10, 10, 0), Segment(-10, 0, -10, -10), Segment(-10, -10, 0, -10),
               Segment(-10, 0, -10, 10), Segment(-10, 10, 0, 10)});
  EXPECT_EQ(ArcIndexes(hole.edges), (std::vector<std::int32_t>{0, 0, 3, 3, 2, 2, 1, 1}));
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(figure.loops[0].edges.size(), 4u);
}

const test::Lines kSquareWithoutTop = {{0, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 0, 0}};

// The arc bulges into the square: both chords are replaced, and the
// tangents meet beyond the arc's middle on the radius.
TEST_F(AssociateArcsTest, ArcBulgingInIsReplacedByTangents) {
  Associate(kSquareWithoutTop, {"ci 5 15 7.0710678 225 315 1 0"});
  ASSERT_EQ(figure.loops.size(), 1u);
  const Loop& loop = figure.loops[0];
  EXPECT_EQ(loop.kind, LOOP_PLAIN);
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{-1, -1}));
  ExpectEdges(loop.edges,
              {test::LineEdge(kSquareWithoutTop[0]), test::LineEdge(kSquareWithoutTop[1]),
               Segment(5, 7.9289322, 7.9289322, 7.9289322), Segment(7.9289322, 7.9289322, 10, 10),
               Segment(0, 10, 2.0710678, 7.9289322), Segment(2.0710678, 7.9289322, 5, 7.9289322),
               test::LineEdge(kSquareWithoutTop[2])});
  EXPECT_NEAR(loop.edges[2].end.x, 7.9289322, 1e-6);
  EXPECT_NEAR(loop.edges[4].end.x, 2.0710678, 1e-6);
}

TEST_F(AssociateArcsTest, ArcBulgingOutKeepsItsChords) {
  Associate(kSquareWithoutTop, {"ci 5 5 7.0710678 45 135 1 0"});
  ASSERT_EQ(figure.loops.size(), 1u);
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(figure.loops[0].edges.size(), 5u);
}

// A chord of 60 degrees, level at y = 6.3397, bulging down to y = 5: the
// probe runs along y = 5. Right of x = 5 it meets the corner (10, 5), moves
// up by 0.01 and then crosses the upper part of that side once.
TEST_F(AssociateArcsTest, ProbeMovesUpOffAVertex) {
  const test::Lines around = {
      {0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 10, 6.3397}, {0, 6.3397, 0, 0}};
  Associate(around, {"ci 5 15 10 240 300 1 0"});
  ASSERT_EQ(figure.loops.size(), 1u);
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(figure.loops[0].edges.size(), 6u);
}

// The same chord in a notched loop whose edges come in the order left side,
// chord, (10, 6.3397)-(12, 3), (12, 3)-(16, 5), ...: the probe first crosses
// the third edge, then meets the corner (16, 5); the count starts afresh
// from even and ends odd.
TEST_F(AssociateArcsTest, ProbeForgetsCrossingsCountedBeforeAMove) {
  const test::Lines around = {
      {0, 0, 0, 6.3397}, {10, 6.3397, 12, 3}, {12, 3, 16, 5}, {16, 5, 18, 0}, {18, 0, 0, 0}};
  Associate(around, {"ci 5 15 10 240 300 1 0"});
  ASSERT_EQ(figure.loops.size(), 1u);
  ASSERT_EQ(ArcIndexes(figure.loops[0].edges),
            (std::vector<std::int32_t>{NO_ARC, 0, 0, NO_ARC, NO_ARC, NO_ARC, NO_ARC}));
  EXPECT_EQ(FillCodes(), (std::vector<std::int32_t>{-1}));
}

// Radial line and tangent of a piece of radius 0.2 count as parallel, so
// the first quarter's segments run to the parallel marker.
TEST_F(AssociateArcsTest, TinyPieceTakesTheParallelMarkerAsApex) {
  Associate(test::CentredSquare(20), {"ci 0 0 0.2"});
  ASSERT_EQ(figure.loops.size(), 2u);
  const Loop& hole = figure.loops[1];
  ASSERT_GE(hole.edges.size(), 2u);
  EXPECT_EQ(hole.edges[0].end.x, NO_POINT);
  EXPECT_EQ(hole.edges[1].start.x, NO_POINT);
  EXPECT_EQ(hole.edges[1].arcIndex, 0);
  EXPECT_EQ(figure.arcs[0].fillCode, ARC_FILL_TANGENTS);
}

}  // namespace
}  // namespace kanvo4
