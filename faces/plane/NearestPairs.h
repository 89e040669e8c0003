#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Vec2.h"

namespace kanvo4::faces {

inline constexpr std::int32_t NO_GROUP = -1;

// Two points by their places in the list, and how far apart they are.
struct NearPair {
  std::size_t first;
  std::size_t second;
  double distance;
};

// Candidates looked at per point: its nearest few.
inline constexpr std::size_t NEAREST_CANDIDATES = 4;

// Takes points (finite) and one group per point; two points of one group are
// never paired (NO_GROUP pairs with any). Pairs the points nearest first:
// each point with one of its NEAREST_CANDIDATES nearest allowed partners no
// farther than `reach`, the shortest such pair taken first, each point in
// one pair at most. Gives the pairs in that order, first < second; ties go
// to the pair of lower places. Time n log n.
std::vector<NearPair> PairNearest(const std::vector<Vec2>& points,
                                  const std::vector<std::int32_t>& groups, double reach);

}  // namespace kanvo4::faces
