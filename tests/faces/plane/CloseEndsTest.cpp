#include "faces/plane/CloseEnds.h"

#include <gtest/gtest.h>

namespace kanvo4::faces {
namespace {

std::vector<Vec2> Ends(const std::vector<Segment>& segments) {
  std::vector<Vec2> ends;
  for (const Segment& s : segments) {
    ends.push_back(s.from);
    ends.push_back(s.to);
  }
  return ends;
}

void ExpectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k) {
    EXPECT_EQ(actual[k].x, expected[k].x) << k;
    EXPECT_EQ(actual[k].y, expected[k].y) << k;
  }
}

TEST(JoinCloseEnds, MovesCloseEndsToTheSmallest) {
  const std::vector<Segment> segments{{{0, 0}, {10, 0}, 0}, {{10.00004, -0.00002}, {10, 10}, 1}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0001)), {{0, 0}, {10, 0}, {10, 0}, {10, 10}});
}

// Cells of the grid are 0.0002 wide: these ends lie on both sides of a
// cell border, one of the shifted grids holds them together.
TEST(JoinCloseEnds, JoinsAcrossACellBorder) {
  const std::vector<Segment> segments{{{0.0002 - 1e-12, 5}, {1, 1}, 0}, {{0.0002 + 1e-12, 5}, {2, 2}, 1}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0001)),
               {{0.0002 - 1e-12, 5}, {1, 1}, {0.0002 - 1e-12, 5}, {2, 2}});
}

// The distance is measured as it is, not in x and y apart: ends 0.00008
// apart in both lie 0.000113 apart and stay apart, as the fill checker
// keeps them (the joining contract, faces/plane/Tolerances.h).
TEST(JoinCloseEnds, MeasuresTheDistanceItself) {
  const std::vector<Segment> segments{{{0, 0}, {10, 0}, 0}, {{10.00008, 0.00008}, {10, 10}, 1},
                                      {{20, 0}, {30, 0}, 2}, {{30.00007, 0.00007}, {30, 10}, 3}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0001)), {{0, 0},
                                                       {10, 0},
                                                       {10.00008, 0.00008},
                                                       {10, 10},
                                                       {20, 0},
                                                       {30, 0},
                                                       {30, 0},
                                                       {30, 10}});
}

// Ends the distance apart stay apart; a little closer, they join. (Typed
// as 1 and 1.0001, ends lie a rounding closer than 0.0001: undecided.)
TEST(JoinCloseEnds, JoinsOnlyCloserThanTheDistance) {
  const double d = 0.0001;
  const std::vector<Segment> apart{{{-1, 0}, {0, 0}, 0}, {{d, 0}, {1, 0}, 1}};
  ExpectPoints(Ends(JoinCloseEnds(apart, d)), Ends(apart));
  const std::vector<Segment> close{{{-1, 0}, {0, 0}, 0}, {{0.99999 * d, 0}, {1, 0}, 1}};
  ExpectPoints(Ends(JoinCloseEnds(close, d)), {{-1, 0}, {0, 0}, {0, 0}, {1, 0}});
}

// Along a chain of ends, each closer than the distance to the next, all
// join, to the smallest; a crowd of ends at one place joins too.
TEST(JoinCloseEnds, JoinsChainsAndCrowds) {
  std::vector<Segment> chain;
  for (int k = 0; k < 5; ++k) {
    chain.push_back({{5 + 0.00009 * k, 5}, {5 + 0.00009 * k, 9}, k});
  }
  for (const Segment& s : JoinCloseEnds(chain, 0.0001)) {
    EXPECT_EQ(s.from.x, 5.0);
  }
  std::vector<Segment> crowd;
  for (int k = 0; k < 1000; ++k) {
    crowd.push_back({{1 + k * 1e-12, 1 - k * 1e-12}, {static_cast<double>(k), 100.0}, k});
  }
  for (const Segment& s : JoinCloseEnds(crowd, 0.0001)) {
    EXPECT_EQ(s.from.x, 1.0);
    EXPECT_EQ(s.from.y, 1.0);
  }
}

TEST(JoinCloseEnds, KeepsEndsMoreThanTwiceTheDistanceApart) {
  const std::vector<Segment> segments{{{0, 0}, {10, 0}, 0}, {{10.00021, 0}, {10, 10}, 1}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0001)), Ends(segments));
}

TEST(JoinCloseEnds, KeepsEverythingAtDistanceZero) {
  const std::vector<Segment> segments{{{0, 0}, {1e-9, 0}, 0}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0)), Ends(segments));
}

// Cell numbers near 1e15 / 0.0002 are beyond the int64 range.
TEST(JoinCloseEnds, WorksAtTheCoordinateLimit) {
  const std::vector<Segment> segments{
      {{1e15, 1e15}, {0, 0}, 0}, {{1e15, 1e15 - 1.0}, {1, 0}, 1}, {{-1e15, -1e15}, {-1e15, -1e15}, 2}};
  ExpectPoints(Ends(JoinCloseEnds(segments, 0.0001)), Ends(segments));
}

}  // namespace
}  // namespace kanvo4::faces
