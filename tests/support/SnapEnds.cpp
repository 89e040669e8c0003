#include "support/SnapEnds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace kanvo4::test {

namespace {

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

Point& End(std::vector<Segment>& segments, std::size_t i) {
  Segment& s = segments[i / 2];
  return i % 2 == 0 ? s.a : s.b;
}

}  // namespace

std::vector<Segment> SnapEnds(const std::vector<Segment>& segments, double tolerance) {
  std::vector<Segment> snapped = segments;
  const std::size_t count = 2 * snapped.size();
  std::vector<std::size_t> byX(count);
  std::iota(byX.begin(), byX.end(), std::size_t{0});
  std::sort(byX.begin(), byX.end(),
            [&](std::size_t l, std::size_t r) { return End(snapped, l).x < End(snapped, r).x; });
  std::vector<std::size_t> parent(count);
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  const double tolerance2 = tolerance * tolerance;
  for (std::size_t i = 0; i < count; ++i) {
    const Point p = End(snapped, byX[i]);
    for (std::size_t j = i + 1; j < count && End(snapped, byX[j]).x - p.x <= tolerance; ++j) {
      const Point q = End(snapped, byX[j]);
      if ((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) > tolerance2) continue;
      const std::size_t a = Root(parent, byX[i]);
      const std::size_t b = Root(parent, byX[j]);
      // The smaller index stays the root: the first end in input order wins.
      parent[std::max(a, b)] = std::min(a, b);
    }
  }
  std::vector<Segment> original = snapped;
  for (std::size_t i = 0; i < count; ++i) End(snapped, i) = End(original, Root(parent, i));
  return snapped;
}

std::vector<Segment> CutAtNearEnds(const std::vector<Segment>& segments, std::vector<Point> ends,
                                   double tolerance) {
  std::erase_if(ends, [](const Point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  const auto byX = [](const Point& l, const Point& r) {
    return l.x < r.x || (l.x == r.x && l.y < r.y);
  };
  std::sort(ends.begin(), ends.end(), byX);
  const auto same = [](const Point& l, const Point& r) { return l.x == r.x && l.y == r.y; };
  ends.erase(std::unique(ends.begin(), ends.end(), same), ends.end());

  std::vector<Segment> cut;
  std::vector<std::pair<double, Point>> along;
  for (const Segment& s : segments) {
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    along.clear();
    if (length2 > 0.0 && std::isfinite(length2)) {
      const Point low{std::min(s.a.x, s.b.x) - tolerance, std::min(s.a.y, s.b.y) - tolerance};
      const Point high{std::max(s.a.x, s.b.x) + tolerance, std::max(s.a.y, s.b.y) + tolerance};
      auto p = std::lower_bound(ends.begin(), ends.end(),
                                Point{low.x, -std::numeric_limits<double>::infinity()}, byX);
      for (; p != ends.end() && p->x <= high.x; ++p) {
        if (p->y < low.y || p->y > high.y || same(*p, s.a) || same(*p, s.b)) continue;
        const double vx = p->x - s.a.x;
        const double vy = p->y - s.a.y;
        const double t = (vx * dx + vy * dy) / length2;
        const double cross = dx * vy - dy * vx;
        if (t > 0.0 && t < 1.0 && cross * cross < tolerance * tolerance * length2) {
          along.emplace_back(t, *p);
        }
      }
    }
    std::sort(along.begin(), along.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    Point from = s.a;
    for (const auto& [t, p] : along) {
      cut.push_back({from, p});
      from = p;
    }
    cut.push_back({from, s.b});
  }
  return cut;
}

}  // namespace kanvo4::test
