#include "fill/TilesExactly.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

namespace kanvo4 {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

bool Before(const Vec2& a, const Vec2& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }

bool Same(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }

CGAL::Orientation Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  return CGAL::orientation(Kernel::Point_2(a.x, a.y), Kernel::Point_2(b.x, b.y),
                           Kernel::Point_2(c.x, c.y));
}

// The corner's cell of the tolerance grid, as an exact point.
Vec2 OnCell(const Vec2& p) {
  return Vec2(std::trunc(p.x * 10000.0 + 0.5), std::trunc(p.y * 10000.0 + 0.5));
}

// A side from its smaller end to its larger one, taken `weight` times
// (negative when it runs the other way).
struct Side {
  Vec2 low;
  Vec2 high;
  std::int64_t weight;
};

bool SameKey(const Side& a, const Side& b) { return Same(a.low, b.low) && Same(a.high, b.high); }

bool KeyBefore(const Side& a, const Side& b) {
  if (!Same(a.low, b.low)) return Before(a.low, b.low);
  return Before(a.high, b.high);
}

void AddSide(std::vector<Side>& sides, const Vec2& from, const Vec2& to, std::int64_t weight) {
  if (Before(from, to)) {
    sides.push_back({from, to, weight});
  } else {
    sides.push_back({to, from, -weight});
  }
}

// The sides of every triangle of some area, turned counter-clockwise.
void AddTriangles(std::vector<Side>& sides, const std::vector<Triangle>& triangles,
                  std::int64_t weight) {
  for (const Triangle& corners : triangles) {
    const Triangle t = {OnCell(corners[0]), OnCell(corners[1]), OnCell(corners[2])};
    const CGAL::Orientation turn = Turn(t[0], t[1], t[2]);
    if (turn == CGAL::COLLINEAR) continue;
    const std::int64_t w = turn == CGAL::LEFT_TURN ? weight : -weight;
    AddSide(sides, t[0], t[1], w);
    AddSide(sides, t[1], t[2], w);
    AddSide(sides, t[2], t[0], w);
  }
}

// Sums the weights of equal sides and keeps those that do not cancel.
void Cancel(std::vector<Side>& sides) {
  std::sort(sides.begin(), sides.end(), KeyBefore);
  std::vector<Side> kept;
  for (std::size_t i = 0; i < sides.size();) {
    Side sum = sides[i];
    std::size_t j = i + 1;
    for (; j < sides.size() && SameKey(sides[j], sum); ++j) sum.weight += sides[j].weight;
    if (sum.weight != 0) kept.push_back(sum);
    i = j;
  }
  sides = std::move(kept);
}

// Where `p` lies inside the side, at most one grid cell off its line: the
// distance along it as a fraction of its length, else none. Crossing points
// of lines are rounded, so the corner one engine puts where lines cross may
// sit a cell off the other engine's side.
std::optional<double> AlongInside(const Side& s, const Vec2& p) {
  if (Same(p, s.low) || Same(p, s.high)) return std::nullopt;
  const double dx = s.high.x - s.low.x;
  const double dy = s.high.y - s.low.y;
  const double px = p.x - s.low.x;
  const double py = p.y - s.low.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double along = (px * dx + py * dy) / lengthSquared;
  const double cross = dx * py - dy * px;
  if (!(along > 0.0 && along < 1.0) || cross * cross > lengthSquared) return std::nullopt;
  return along;
}

// Splits every side at the ends of other sides lying inside it.
std::vector<Side> SplitAtEnds(const std::vector<Side>& sides) {
  std::vector<Vec2> ends;
  for (const Side& s : sides) {
    ends.push_back(s.low);
    ends.push_back(s.high);
  }
  std::sort(ends.begin(), ends.end(), Before);
  ends.erase(std::unique(ends.begin(), ends.end(), Same), ends.end());
  std::vector<Side> pieces;
  std::vector<std::pair<double, Vec2>> inside;
  for (const Side& s : sides) {
    inside.clear();
    const double lowY = std::min(s.low.y, s.high.y) - 1.0;
    const double highY = std::max(s.low.y, s.high.y) + 1.0;
    // Ends are sorted by x first: the candidates form one run.
    auto it = std::lower_bound(ends.begin(), ends.end(), Vec2(s.low.x - 1.0, -HUGE_VAL), Before);
    for (; it != ends.end() && it->x <= s.high.x + 1.0; ++it) {
      if (it->y < lowY || it->y > highY) continue;
      if (const std::optional<double> along = AlongInside(s, *it)) inside.emplace_back(*along, *it);
    }
    std::sort(inside.begin(), inside.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Vec2 from = s.low;
    for (const auto& [along, p] : inside) {
      AddSide(pieces, from, p, s.weight);
      from = p;
    }
    AddSide(pieces, from, s.high, s.weight);
  }
  return pieces;
}

}  // namespace

bool TilesExactly(const std::vector<Triangle>& candidate, const std::vector<Triangle>& reference) {
  std::vector<Side> sides;
  sides.reserve(3 * (candidate.size() + reference.size()));
  AddTriangles(sides, candidate, 1);
  AddTriangles(sides, reference, -1);
  Cancel(sides);
  if (sides.empty()) return true;
  sides = SplitAtEnds(sides);
  Cancel(sides);
  return sides.empty();
}

}  // namespace kanvo4
