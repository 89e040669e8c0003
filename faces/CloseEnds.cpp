#include "faces/CloseEnds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "faces/UnionFind.h"

namespace kanvo4::faces {

namespace {

using CellKey = std::pair<double, double>;

bool Less(const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

std::vector<Vec2> EndsOf(const std::vector<Segment>& segments) {
  std::vector<Vec2> ends;
  ends.reserve(segments.size() * 2);
  for (const Segment& s : segments) {
    ends.push_back(s.from);
    ends.push_back(s.to);
  }
  return ends;
}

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

}  // namespace

// Two ends closer than half a cell share a cell in at least one of the four
// grids shifted by half cells; ends in one cell are closer than a cell.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance) {
  if (!(distance > 0.0)) {
    return segments;
  }
  const std::vector<Vec2> ends = EndsOf(segments);
  UnionFind sets(ends.size());
  const double cell = 2.0 * distance;
  for (const Vec2 shift : {Vec2(0.0, 0.0), Vec2(0.5, 0.0), Vec2(0.0, 0.5), Vec2(0.5, 0.5)}) {
    JoinInGrid(ends, cell, shift, sets);
  }
  std::vector<Vec2> smallest = ends;
  for (std::size_t k = 0; k < ends.size(); ++k) {
    Vec2& least = smallest[sets.Find(k)];
    if (Less(ends[k], least)) {
      least = ends[k];
    }
  }
  for (std::size_t k = 0; k < segments.size(); ++k) {
    segments[k].from = smallest[sets.Find(2 * k)];
    segments[k].to = smallest[sets.Find(2 * k + 1)];
  }
  return segments;
}

}  // namespace kanvo4::faces
