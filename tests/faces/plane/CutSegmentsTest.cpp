/*
 * Splits segments at given points and checks the order of the pieces, the origin each carries on
 * and the place of the segment it came from.
 */
#include "faces/plane/CutSegments.h"

#include <gtest/gtest.h>

namespace kanvo4::faces {
namespace {

// Drops fractions, so it suits whole coordinates only.
std::string Text(const std::vector<Segment>& segments) {
  std::string text;
  for (const Segment& s : segments) {
    text += std::to_string(s.origin) + ":" + std::to_string(static_cast<int>(s.from.x)) + "," +
            std::to_string(static_cast<int>(s.from.y)) + ">" + std::to_string(static_cast<int>(s.to.x)) + "," +
            std::to_string(static_cast<int>(s.to.y)) + " ";
  }
  return text;
}

TEST(CutSegments, CutsInOrderAlongEachSegmentAndKeepsItsPlace) {
  const std::vector<Segment> segments{{{10, 0}, {0, 0}, 7}, {{0, 5}, {0, 9}, 8}};
  // The first segment runs from 10 down to 0, so 8 comes before 3; the repeated 3 and the cut at
  // its own start add no empty piece.
  const std::vector<Cut> cuts{{0, {3, 0}}, {0, {8, 0}}, {0, {3, 0}}, {0, {10, 0}}};
  EXPECT_EQ(Text(CutSegments(segments, cuts)), "7:10,0>8,0 7:8,0>3,0 7:3,0>0,0 8:0,5>0,9 ");
}

TEST(CutSegments, NamesEachPiecesSegment) {
  const std::vector<Segment> segments{
      {{10, 0}, {0, 0}, 7}, {{0, 5}, {0, 9}, 8}, {{1, 1}, {2, 2}, 9}};
  // Holds places in the input list, not the origins 7 to 9.
  std::vector<std::int32_t> cutFrom;
  CutSegments(segments, {{0, {3, 0}}, {2, {1.5, 1.5}}}, &cutFrom);
  EXPECT_EQ(cutFrom, (std::vector<std::int32_t>{0, 0, 1, 2, 2}));
}

TEST(CutSegments, LeavesUncutSegmentsAlone) {
  const std::vector<Segment> segments{{{0, 0}, {1, 1}, 0}};
  EXPECT_EQ(Text(CutSegments(segments, {})), "0:0,0>1,1 ");
}

}  // namespace
}  // namespace kanvo4::faces
