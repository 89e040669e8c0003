#include "faces/plane/CloseEnds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "faces/plane/UnionFind.h"

namespace kanvo4::faces {

namespace {

using CellKey = std::pair<double, double>;

bool Less(const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Joins the ends that share a cell of the grid of the given cell size,
// shifted by `shift` cells. Cells are kept as doubles: whole numbers beyond
// the int64 range stay well ordered.
void JoinInGrid(const std::vector<Vec2>& ends, double cell, Vec2 shift, UnionFind& sets) {
  std::vector<std::pair<CellKey, std::size_t>> keyed;
  keyed.reserve(ends.size());
  for (std::size_t k = 0; k < ends.size(); ++k) {
    const CellKey key{std::floor(ends[k].x / cell + shift.x), std::floor(ends[k].y / cell + shift.y)};
    keyed.emplace_back(key, k);
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t k = 1; k < keyed.size(); ++k) {
    if (keyed[k].first == keyed[k - 1].first) {
      sets.Unite(keyed[k].second, keyed[k - 1].second);
    }
  }
}

// Whether two of the sorted, distinct points lie within `reach` of each
// other in x and in y. Points of one x need only their next neighbour.
bool AnyClosePair(const std::vector<Vec2>& points, double reach) {
  std::vector<std::size_t> nextX(points.size() + 1, points.size());
  for (std::size_t k = points.size(); k-- > 1;) {
    nextX[k - 1] = points[k - 1].x == points[k].x ? nextX[k] : k;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i + 1].x == points[i].x && points[i + 1].y - points[i].y < reach) {
      return true;
    }
    for (std::size_t j = nextX[i]; j < points.size() && points[j].x - points[i].x < reach; ++j) {
      if (std::fabs(points[j].y - points[i].y) < reach) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Two ends closer than half a cell share a cell in at least one of the four
// grids shifted by half cells; ends in one cell are closer than a cell.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance) {
  std::vector<Vec2> ends;
  std::vector<std::uint32_t> endIndex;
  return JoinCloseEnds(std::move(segments), distance, ends, endIndex);
}

std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance,
                                   std::vector<Vec2>& distinctEnds,
                                   std::vector<std::uint32_t>& endIndex) {
  // Most ends are shared exactly by two segments: the grids need each once.
  std::vector<std::pair<Vec2, std::uint32_t>> ends;
  ends.reserve(segments.size() * 2);
  for (const Segment& s : segments) {
    for (const Vec2& end : {s.from, s.to}) {
      ends.emplace_back(end, static_cast<std::uint32_t>(ends.size()));
    }
  }
  std::sort(ends.begin(), ends.end(),
            [](const auto& a, const auto& b) { return Less(a.first, b.first); });
  std::vector<Vec2>& points = distinctEnds;
  points.clear();
  endIndex.assign(ends.size(), 0);
  for (const auto& [end, place] : ends) {
    if (points.empty() || points.back().x != end.x || points.back().y != end.y) {
      points.push_back(end);
    }
    endIndex[place] = static_cast<std::uint32_t>(points.size() - 1);
  }
  const double cell = 2.0 * distance;
  // Ends sharing a cell lie within a cell of each other; twice that leaves
  // room for the rounding of the cells.
  if (!(distance > 0.0) || !AnyClosePair(points, 2.0 * cell)) {
    return segments;
  }
  UnionFind sets(points.size());
  for (const Vec2 shift : {Vec2(0.0, 0.0), Vec2(0.5, 0.0), Vec2(0.0, 0.5), Vec2(0.5, 0.5)}) {
    JoinInGrid(points, cell, shift, sets);
  }
  // Sorted, each set is met first at its smallest member, which every end of
  // the set becomes; those members, in order, are the ends left.
  constexpr std::uint32_t NOT_MET = static_cast<std::uint32_t>(-1);
  std::vector<std::uint32_t> leftOf(points.size(), NOT_MET);
  std::vector<Vec2> left;
  for (std::size_t k = 0; k < points.size(); ++k) {
    std::uint32_t& at = leftOf[sets.Find(k)];
    if (at == NOT_MET) {
      at = static_cast<std::uint32_t>(left.size());
      left.push_back(points[k]);
    }
  }
  for (std::uint32_t& index : endIndex) {
    index = leftOf[sets.Find(index)];
  }
  for (std::size_t k = 0; k < segments.size(); ++k) {
    segments[k].from = left[endIndex[2 * k]];
    segments[k].to = left[endIndex[2 * k + 1]];
  }
  distinctEnds = std::move(left);
  return segments;
}

}  // namespace kanvo4::faces
