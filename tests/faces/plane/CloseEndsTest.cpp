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
