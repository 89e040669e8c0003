/*
 * Pairs points greedily, shortest distance first. PairNearest asks a k-d tree for near neighbours
 * of each point, sorts the resulting pairs by squared distance and accepts a pair when both its
 * points are still free. Ties are settled by place in `points`, so the result does not depend on
 * the order in which the tree is searched.
 */
#include "faces/plane/NearestPairs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

namespace kanvo4::faces {

namespace {

double Coordinate(const Vec2& p, std::size_t axis) { return axis == 0 ? p.x : p.y; }

double SquaredDistance(const Vec2& a, const Vec2& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// A k-d tree kept in one array: each range's middle element splits it,
// across x at even depths and y at odd ones.
class PointTree {
 public:
  // The tree reorders places, not points, and holds a reference to `points`, which must outlive
  // it.
  explicit PointTree(const std::vector<Vec2>& points) : points_(points), order_(points.size()) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    Build(0, order_.size(), 0);
  }

  // The nearest `count` points to point `self` within `bound` (squared),
  // nearest first, ties to the lower place; `allowed` tells which may count.
  template <typename Allowed>
  void Nearest(std::size_t self, std::size_t count, double bound, const Allowed& allowed,
               std::vector<std::pair<double, std::size_t>>& found) const {
    found.clear();
    Search(0, order_.size(), 0, self, count, bound, allowed, found);
  }

 private:
  void Build(std::size_t low, std::size_t high, std::size_t depth) {
    if (high - low < 2) {
      return;
    }
    // Search has to work out the same middle and axis, as neither is stored.
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t axis = depth % 2;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(low),
                     order_.begin() + static_cast<std::ptrdiff_t>(middle),
                     order_.begin() + static_cast<std::ptrdiff_t>(high),
                     [this, axis](std::size_t a, std::size_t b) {
                       return Coordinate(points_[a], axis) < Coordinate(points_[b], axis);
                     });
    Build(low, middle, depth + 1);
    Build(middle + 1, high, depth + 1);
  }

  // `found` is kept sorted; with `count` entries its last bounds the search.
  template <typename Allowed>
  void Search(std::size_t low, std::size_t high, std::size_t depth, std::size_t self,
              std::size_t count, double bound, const Allowed& allowed,
              std::vector<std::pair<double, std::size_t>>& found) const {
    if (low >= high) {
      return;
    }
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t at = order_[middle];
    const Vec2& p = points_[self];
    if (at != self && allowed(at)) {
      const std::pair<double, std::size_t> candidate(SquaredDistance(p, points_[at]), at);
      // A point exactly at `bound` still counts. `count` must be at least 1, since found.back() is
      // read once the list is full.
      if (candidate.first <= bound &&
          (found.size() < count || candidate < found.back())) {
        found.insert(std::upper_bound(found.begin(), found.end(), candidate), candidate);
        if (found.size() > count) {
          found.pop_back();
        }
      }
    }
    const std::size_t axis = depth % 2;
    const double across = Coordinate(p, axis) - Coordinate(points_[at], axis);
    const bool lowFirst = across < 0.0;
    const auto searchSide = [&](bool lowSide) {
      if (lowSide) {
        Search(low, middle, depth + 1, self, count, bound, allowed, found);
      } else {
        Search(middle + 1, high, depth + 1, self, count, bound, allowed, found);
      }
    };
    // The point's own side comes first, as near finds there shrink the limit for the other.
    searchSide(lowFirst);
    // Points exactly as far as the farthest found may still win on place.
    const double limit = found.size() < count ? bound : std::min(bound, found.back().first);
    // Nothing beyond the split is nearer than `across`. When a full list's farthest entry has
    // squared distance 9, a split 3 away is crossed and one 4 away is not.
    if (across * across <= limit) {
      searchSide(!lowFirst);
    }
  }

  const std::vector<Vec2>& points_;
  std::vector<std::size_t> order_;
};

}  // namespace

std::vector<NearPair> PairNearest(const std::vector<Vec2>& points,
                                  const std::vector<std::int32_t>& groups, double reach) {
  const PointTree tree(points);
  const double bound = reach * reach;
  std::vector<std::tuple<double, std::size_t, std::size_t>> candidates;
  std::vector<std::pair<double, std::size_t>> found;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // A point without a group may pair with any other; one with a group takes points outside it,
    // ungrouped ones included.
    const auto allowed = [&groups, k](std::size_t other) {
      return groups[k] == NO_GROUP || groups[other] != groups[k];
    };
    tree.Nearest(k, NEAREST_CANDIDATES, bound, allowed, found);
    for (const auto& [squared, other] : found) {
      // Two points that find each other give the same entry twice; the second is passed over
      // below, whatever became of the first.
      candidates.emplace_back(squared, std::min(k, other), std::max(k, other));
    }
  }
  std::sort(candidates.begin(), candidates.end());
  std::vector<bool> paired(points.size(), false);
  std::vector<NearPair> pairs;
  for (const auto& [squared, first, second] : candidates) {
    // Points at x 0, 2 and 5, all within reach, give the pair of 0 and 2; the one at 5 stays
    // alone, as its nearer neighbour is taken.
    if (!paired[first] && !paired[second]) {
      paired[first] = paired[second] = true;
      pairs.push_back({first, second, std::sqrt(squared)});
    }
  }
  return pairs;
}

}  // namespace kanvo4::faces
