#include "faces/plane/NearestPairs.h"

#include <gtest/gtest.h>

#include <string>

namespace kanvo4::faces {
namespace {

// "a-b" per pair, places in the list, in the order given.
std::string DescribePairs(const std::vector<NearPair>& pairs) {
  std::string text;
  for (const NearPair& pair : pairs) {
    if (!text.empty()) text += " ";
    text += std::to_string(pair.first) + "-" + std::to_string(pair.second);
  }
  return text;
}

std::string PairsOf(const std::vector<Vec2>& points, const std::vector<std::int32_t>& groups,
                    double reach) {
  return DescribePairs(PairNearest(points, groups, reach));
}

TEST(PairNearest, NearestPairsFirstEachPointOnce) {
  // 1 and 2 are nearest of all; 0 then pairs with 3, its nearest free one.
  const std::vector<Vec2> points{{0, 0}, {1, 0}, {1.5, 0}, {0, -1.2}, {9, 9}};
  const auto pairs = PairNearest(points, std::vector<std::int32_t>(5, NO_GROUP), 2.0);
  EXPECT_EQ(DescribePairs(pairs), "1-2 0-3");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_DOUBLE_EQ(pairs[0].distance, 0.5);
  EXPECT_DOUBLE_EQ(pairs[1].distance, 1.2);
}

TEST(PairNearest, NothingBeyondTheReach) {
  const std::vector<Vec2> points{{0, 0}, {3, 0}, {10, 0}, {10, 2.5}};
  EXPECT_EQ(PairsOf(points, std::vector<std::int32_t>(4, NO_GROUP), 2.5), "2-3");
  EXPECT_EQ(PairsOf(points, std::vector<std::int32_t>(4, NO_GROUP), 2.4), "");
}

TEST(PairNearest, NeverTwoOfOneGroup) {
  // 0 and 1 are one line's ends: each pairs across to the other line.
  const std::vector<Vec2> points{{0, 0}, {0.1, 0}, {0, 1}, {0.1, 1}};
  EXPECT_EQ(PairsOf(points, {7, 7, 8, 8}, 5.0), "0-2 1-3");
  EXPECT_EQ(PairsOf(points, {NO_GROUP, NO_GROUP, NO_GROUP, NO_GROUP}, 5.0), "0-1 2-3");
}

TEST(PairNearest, TiesGoToLowerPlaces) {
  // A square of side 1: four pairs equally short.
  const std::vector<Vec2> points{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  EXPECT_EQ(PairsOf(points, std::vector<std::int32_t>(4, NO_GROUP), 2.0), "0-1 2-3");
}

// Points on a grid with one close pair per cell: the tree must find every
// nearest partner among many, whatever the order of the points.
TEST(PairNearest, ManyPointsEachWithItsNeighbour) {
  std::vector<Vec2> points;
  for (int i = 0; i < 60; ++i) {
    for (int j = 0; j < 60; ++j) {
      points.emplace_back(i * 10.0, j * 10.0);
      points.emplace_back(i * 10.0 + 0.01 * (1 + (i * 7 + j * 3) % 5), j * 10.0);
    }
  }
  const auto pairs = PairNearest(points, std::vector<std::int32_t>(points.size(), NO_GROUP), 5.0);
  ASSERT_EQ(pairs.size(), 3600u);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    EXPECT_EQ(pairs[k].first % 2, 0u);
    EXPECT_EQ(pairs[k].second, pairs[k].first + 1);
    if (k > 0) {
      EXPECT_LE(pairs[k - 1].distance, pairs[k].distance);
    }
  }
}

}  // namespace
}  // namespace kanvo4::faces
