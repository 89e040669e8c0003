/*
 * Checks how an Edge is built and compared. Ends given as four numbers are put in order on
 * construction, while the two-point constructor orders them only when its third argument is 1; mid
 * and length come out the same either way. Equality then looks at the ends in their stored
 * direction, so swapping them can make an edge differ from its own copy.
 */
#include <gtest/gtest.h>

#include "geometry/Edge.h"

namespace kanvo4 {
namespace {

void ExpectPoint(const Vec2& p, double x, double y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(EdgeFromNumbers, OrdersEndsAndKeepsMidAndLength) {
  const Edge e(3, 4, 1, 2);
  ExpectPoint(e.start, 1, 2);
  ExpectPoint(e.end, 3, 4);
  ExpectPoint(e.mid, 2, 3);
  EXPECT_EQ(e.length, 2.8284271247461903);
  EXPECT_EQ(e.kind, EDGE_BOUNDARY);
  EXPECT_EQ(e.arcIndex, NO_ARC);
}

TEST(EdgeFromNumbers, EqualQuantisedXLetsYDecide) {
  // Both x values fall into grid cell 10000, so 1 < 1.00004 counts for nothing and y decides: 2
  // comes before 5, which makes the second point the start.
  const Edge e(1, 5, 1.00004, 2);
  ExpectPoint(e.start, 1.00004, 2);
  ExpectPoint(e.end, 1, 5);
}

TEST(EdgeFromPoints, OrientOneOrdersOtherValuesKeep) {
  const Edge kept(Vec2(5, 5), Vec2(1, 1), 0);
  ExpectPoint(kept.start, 5, 5);
  ExpectPoint(kept.end, 1, 1);
  const Edge alsoKept(Vec2(5, 5), Vec2(1, 1), 2);
  ExpectPoint(alsoKept.start, 5, 5);
  const Edge ordered(Vec2(5, 5), Vec2(1, 1), 1);
  ExpectPoint(ordered.start, 1, 1);
  ExpectPoint(ordered.end, 5, 5);
  for (const Edge& e : {kept, alsoKept, ordered}) {
    EXPECT_EQ(e.kind, EDGE_DIAGONAL);
    EXPECT_EQ(e.arcIndex, NO_ARC);
    ExpectPoint(e.mid, 3, 3);
    EXPECT_EQ(e.length, 5.6568542494923806);
  }
}

TEST(EdgeEquality, DirectionCountsAndToleranceApplies) {
  EXPECT_FALSE(Edge(Vec2(0, 0), Vec2(1, 1), 0) == Edge(Vec2(1, 1), Vec2(0, 0), 0));
  EXPECT_TRUE(Edge(Vec2(0, 0), Vec2(1, 1), 0) == Edge(Vec2(0.00004, 0), Vec2(1, 1.00004), 0));
  EXPECT_TRUE(Edge(0, 0, 1, 1) == Edge(1, 1, 0, 0));  // both ordered on construction
}

TEST(SwapEnds, ExchangesOnlyTheEnds) {
  Edge e(1, 2, 7, 5);
  e.kind = 1;
  e.arcIndex = 3;
  const Edge before = e;
  SwapEnds(e);
  ExpectPoint(e.start, 7, 5);
  ExpectPoint(e.end, 1, 2);
  ExpectPoint(e.mid, before.mid.x, before.mid.y);
  EXPECT_EQ(e.length, before.length);
  EXPECT_EQ(e.kind, 1);
  EXPECT_EQ(e.arcIndex, 3);
  EXPECT_FALSE(e == before);

  // With both ends at one point the swap changes nothing, so the edge still equals its copy.
  Edge point(2, 2, 2, 2);
  const Edge samePoint = point;
  SwapEnds(point);
  EXPECT_TRUE(point == samePoint);
}

}  // namespace
}  // namespace kanvo4
