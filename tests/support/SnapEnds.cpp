/*
 * Closes small gaps between segments in two separate ways: SnapEnds moves groups of close ends
 * onto one point, and CutAtNearEnds bends segments through ends lying close beside them. Both sort
 * points by x so that each search covers only a narrow strip. The reaches merely bound that
 * search; whether two things join is decided by the JoinRule.
 */
#include "support/SnapEnds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace kanvo4::test {

namespace {

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  // Each step points an entry at its grandparent, which keeps later searches short.
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

// Ends are numbered through all segments: 2k is the start of segment k and 2k + 1 its end, so end
// 5 is the b of segment 2.
Point& End(std::vector<Segment>& segments, std::size_t i) {
  Segment& s = segments[i / 2];
  return i % 2 == 0 ? s.a : s.b;
}

bool Less(const Point& l, const Point& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); }

}  // namespace

std::vector<Segment> SnapEnds(const std::vector<Segment>& segments, JoinRule& rule) {
  std::vector<Segment> snapped = segments;
  const std::size_t count = 2 * snapped.size();
  // By place, x first: the first of a set is its smallest end.
  std::vector<std::size_t> byX(count);
  std::iota(byX.begin(), byX.end(), std::size_t{0});
  std::stable_sort(byX.begin(), byX.end(), [&](std::size_t l, std::size_t r) {
    return Less(End(snapped, l), End(snapped, r));
  });
  std::vector<std::size_t> rank(count);
  for (std::size_t i = 0; i < count; ++i) rank[byX[i]] = i;
  std::vector<std::size_t> parent(count);
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  // Whatever the rule joins lies within its largest reach in x.
  const double reach = rule.Reaches().ends.most;
  for (std::size_t i = 0; i < count; ++i) {
    const Point p = End(snapped, byX[i]);
    // The ends are sorted by x, so the first one too far away in x ends the search.
    for (std::size_t j = i + 1; j < count && End(snapped, byX[j]).x - p.x <= reach; ++j) {
      const Point q = End(snapped, byX[j]);
      const double dx = q.x - p.x;
      const double dy = q.y - p.y;
      // Distances are measured between the given places, as nothing moves until all sets are
      // built. Where the rule joins up to 1, ends at x 0, 0.8 and 1.6 form one set through the
      // middle one and all move to 0.
      if (!rule.JoinsSquared(rule.Reaches().ends, dx * dx + dy * dy, 1.0)) continue;
      const std::size_t a = Root(parent, byX[i]);
      const std::size_t b = Root(parent, byX[j]);
      // The root is the end that comes first by place.
      if (rank[a] < rank[b]) {
        parent[b] = a;
      } else {
        // When both ends already share a root, this only points the root at itself.
        parent[a] = b;
      }
    }
  }
  std::vector<Segment> original = snapped;
  for (std::size_t i = 0; i < count; ++i) End(snapped, i) = End(original, Root(parent, i));
  return snapped;
}

std::vector<Segment> CutAtNearEnds(const std::vector<Segment>& segments,
                                   const std::vector<bool>& onArc, std::vector<BendingEnd> ends,
                                   JoinRule& rule) {
  // A NaN coordinate would break the ordering that the sort and the binary search rely on.
  std::erase_if(ends, [](const BendingEnd& e) {
    return !std::isfinite(e.at.x) || !std::isfinite(e.at.y);
  });
  // By place, a line's end before a point on an arc at the same place.
  std::sort(ends.begin(), ends.end(), [](const BendingEnd& l, const BendingEnd& r) {
    return std::make_tuple(l.at.x, l.at.y, l.onArc) < std::make_tuple(r.at.x, r.at.y, r.onArc);
  });
  const auto same = [](const Point& l, const Point& r) { return l.x == r.x && l.y == r.y; };
  const auto sameEnd = [&](const BendingEnd& l, const BendingEnd& r) { return same(l.at, r.at); };
  // Of several entries at one place the first is kept, so a line's end wins over a point on an
  // arc.
  ends.erase(std::unique(ends.begin(), ends.end(), sameEnd), ends.end());
  const JoinReaches& reaches = rule.Reaches();
  // The box around a segment must be widened by the largest of the three reaches, since which one
  // applies depends on the end found.
  const double widest = std::max({reaches.ends.most, reaches.curveEnds.most, reaches.curves.most});

  std::vector<Segment> cut;
  std::vector<std::tuple<double, double, double>> along;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Segment& s = segments[k];
    // Segments beyond the end of onArc count as lines.
    const bool arc = k < onArc.size() && onArc[k];
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    along.clear();
    // A single point or a segment of overflowing length is passed on uncut.
    if (length2 > 0.0 && std::isfinite(length2)) {
      const Point low{std::min(s.a.x, s.b.x) - widest, std::min(s.a.y, s.b.y) - widest};
      const Point high{std::max(s.a.x, s.b.x) + widest, std::max(s.a.y, s.b.y) + widest};
      auto e = std::lower_bound(ends.begin(), ends.end(), low.x,
                                [](const BendingEnd& l, double x) { return l.at.x < x; });
      for (; e != ends.end() && e->at.x <= high.x; ++e) {
        const Point& p = e->at;
        if (p.y < low.y || p.y > high.y || same(p, s.a) || same(p, s.b)) continue;
        // The program's expressions: the foot strictly inside, the cross
        // product against the distance times the length.
        const double vx = p.x - s.a.x;
        const double vy = p.y - s.a.y;
        const double on = vx * dx + vy * dy;
        if (!(on > 0.0 && on < length2)) continue;
        const double cross = dx * vy - dy * vx;
        const Reach& reach = arc ? reaches.curves : (e->onArc ? reaches.curveEnds : reaches.ends);
        // For a segment from (0, 0) to (10, 0) and an end at (4, 0.00005), on is 40 of 100 and
        // cross is 0.0005; squared and divided by 100 that is the squared distance, 0.00005
        // squared. The end itself is stored, not its foot, so the pieces meet it exactly.
        if (rule.JoinsSquared(reach, cross * cross, length2)) along.emplace_back(on, p.x, p.y);
      }
    }
    // In order along the segment, as the program cuts.
    std::sort(along.begin(), along.end());
    Point from = s.a;
    for (const auto& [on, x, y] : along) {
      cut.push_back({from, {x, y}});
      from = {x, y};
    }
    // With n points along it a segment gives n + 1 pieces, so indices into the result no longer
    // match onArc.
    cut.push_back({from, s.b});
  }
  return cut;
}

}  // namespace kanvo4::test
