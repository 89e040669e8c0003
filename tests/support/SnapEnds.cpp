#include "support/SnapEnds.h"

#include <algorithm>
#include <numeric>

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

}  // namespace kanvo4::test
