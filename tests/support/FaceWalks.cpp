#include "support/FaceWalks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace kanvo4::test {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// a + b as their rounded sum and its error, exactly.
void TwoSum(double a, double b, double& sum, double& error) {
  sum = a + b;
  const double bRounded = sum - a;
  const double aRounded = sum - bRounded;
  error = (a - aRounded) + (b - bRounded);
}

// A sum of doubles kept exactly, as parts that do not overlap, the smallest
// first: its sign is that of its largest part.
class ExactSum {
 public:
  void Add(double value) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      double sum = 0.0;
      double error = 0.0;
      TwoSum(value, parts_[i], sum, error);
      value = sum;
      if (error != 0.0) parts_[kept++] = error;
    }
    if (value != 0.0) parts_[kept++] = value;
    size_ = kept;
  }
  void AddProduct(double a, double b) {
    const double product = a * b;
    Add(std::fma(a, b, -product));
    Add(product);
  }
  int Sign() const {
    if (size_ == 0) return 0;
    return parts_[size_ - 1] > 0.0 ? 1 : -1;
  }

 private:
  // Orientation adds 16 values, each adding at most one part.
  std::array<double, 16> parts_{};
  std::size_t size_ = 0;
};

// The sign of the turn from o->a to o->b, counter-clockwise positive:
// rounded where the rounding cannot change it, else exact, so that nearly
// parallel edges at a vertex keep their true order.
int Orientation(const Point& o, const Point& a, const Point& b) {
  const double left = (a.x - o.x) * (b.y - o.y);
  const double right = (a.y - o.y) * (b.x - o.x);
  const double det = left - right;
  // The bound on the rounding of the four differences, two products and
  // their difference.
  const double bound = 3.3306690738754716e-16 * (std::abs(left) + std::abs(right));
  if (det > bound) return 1;
  if (-det > bound) return -1;
  std::array<double, 4> high{};
  std::array<double, 4> low{};
  TwoSum(a.x, -o.x, high[0], low[0]);
  TwoSum(b.y, -o.y, high[1], low[1]);
  TwoSum(a.y, -o.y, high[2], low[2]);
  TwoSum(b.x, -o.x, high[3], low[3]);
  ExactSum sum;
  for (const double p : {high[0], low[0]}) {
    for (const double q : {high[1], low[1]}) sum.AddProduct(p, q);
  }
  for (const double p : {high[2], low[2]}) {
    for (const double q : {high[3], low[3]}) sum.AddProduct(-p, q);
  }
  return sum.Sign();
}

// Directions from o at angles [0, pi) come before those at [pi, 2 pi).
bool UpperHalf(const Point& o, const Point& p) { return p.y > o.y || (p.y == o.y && p.x > o.x); }

// Whether the direction o->a comes before o->b counter-clockwise from the
// positive x axis.
bool AngleBefore(const Point& o, const Point& a, const Point& b) {
  const bool upperA = UpperHalf(o, a);
  if (upperA != UpperHalf(o, b)) return upperA;
  const int turn = Orientation(o, a, b);
  if (turn != 0) return turn > 0;
  // One direction: noding leaves no such pair, but the order must be strict.
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

class Unions {
 public:
  explicit Unions(std::size_t count) : parent_(count) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
  }
  std::size_t Find(std::size_t i) {
    while (parent_[i] != i) {
      parent_[i] = parent_[parent_[i]];
      i = parent_[i];
    }
    return i;
  }
  // The root of the joined set is its smallest member.
  std::size_t Join(std::size_t a, std::size_t b) {
    a = Find(a);
    b = Find(b);
    if (b < a) std::swap(a, b);
    parent_[b] = a;
    return a;
  }

 private:
  std::vector<std::size_t> parent_;
};

// Joins the groups of the edges 0..count-1 (in order around the vertex)
// that interleave, until none do: one scan, each group open from its first
// edge to its last. A group seen again closes all groups opened since, which
// have edges on both sides of it.
void JoinCrossingGroups(Unions& groups, std::size_t count) {
  std::vector<std::size_t> last(count, 0);
  for (std::size_t i = 0; i < count; ++i) last[groups.Find(i)] = i;
  std::vector<std::size_t> open;
  std::vector<bool> isOpen(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t group = groups.Find(i);
    if (isOpen[group]) {
      std::size_t joined = group;
      while (open.back() != group) {
        const std::size_t inner = open.back();
        open.pop_back();
        isOpen[inner] = false;
        const std::size_t reach = std::max(last[inner], last[joined]);
        joined = groups.Join(joined, inner);
        last[joined] = reach;
      }
      isOpen[group] = false;
      open.back() = joined;
      isOpen[joined] = true;
      group = joined;
    } else {
      open.push_back(group);
      isOpen[group] = true;
    }
    if (last[group] == i) {
      open.pop_back();
      isOpen[group] = false;
    }
  }
}

// Twice the signed area of a ring given by its half-edges' starts, summed
// with compensation around its first corner.
template <typename StartOf>
double TwiceArea(const std::vector<std::size_t>& ring, std::size_t begin, const StartOf& startOf) {
  const Point& o = startOf(ring[begin]);
  double sum = 0.0;
  double compensation = 0.0;
  for (std::size_t k = begin; k < ring.size(); ++k) {
    const Point& a = startOf(ring[k]);
    const Point& b = startOf(ring[k + 1 < ring.size() ? k + 1 : begin]);
    const double term = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    const double next = sum + term;
    compensation += std::abs(sum) >= std::abs(term) ? (sum - next) + term : (term - next) + sum;
    sum = next;
  }
  return sum + compensation;
}

// The faces walked, each vertex split into its groups (`groupOf`, by the
// slot of a group's first half-edge there): a walk arriving along h leaves
// along turn[h ^ 1], the next half-edge clockwise in its group, its face on
// the left. Edges with one face on both sides are left out (`alive`),
// which joins the walks along them into one; gives the walks.
void WalkFaces(const std::vector<std::size_t>& first, const std::vector<std::size_t>& around,
               const std::vector<std::size_t>& groupOf, std::vector<bool>& alive,
               std::vector<std::size_t>& turn, std::vector<std::size_t>& walkOf,
               std::vector<std::size_t>& walks, std::vector<std::size_t>& walkBegin) {
  const std::size_t halves = around.size();
  const std::size_t vertices = first.size() - 1;
  std::vector<std::size_t> previous(halves, kNone);
  std::vector<std::size_t> firstIn(halves, kNone);
  for (;;) {
    for (std::size_t v = 0; v < vertices; ++v) {
      for (std::size_t slot = first[v]; slot < first[v + 1]; ++slot) {
        const std::size_t h = around[slot];
        if (!alive[h / 2]) continue;
        const std::size_t g = groupOf[h];
        if (previous[g] == kNone) {
          firstIn[g] = h;
        } else {
          turn[h] = previous[g];
        }
        previous[g] = h;
      }
      for (std::size_t slot = first[v]; slot < first[v + 1]; ++slot) {
        const std::size_t g = groupOf[around[slot]];
        if (previous[g] == kNone) continue;
        turn[firstIn[g]] = previous[g];
        previous[g] = kNone;
      }
    }
    walkOf.assign(halves, kNone);
    walks.clear();
    walkBegin.clear();
    for (std::size_t h = 0; h < halves; ++h) {
      if (!alive[h / 2] || walkOf[h] != kNone) continue;
      const std::size_t walk = walkBegin.size();
      walkBegin.push_back(walks.size());
      std::size_t at = h;
      do {
        walkOf[at] = walk;
        walks.push_back(at);
        at = turn[at ^ 1];
      } while (at != h);
    }
    walkBegin.push_back(walks.size());
    bool dropped = false;
    for (std::size_t e = 0; 2 * e < halves; ++e) {
      if (alive[e] && walkOf[2 * e] == walkOf[2 * e + 1]) {
        alive[e] = false;
        dropped = true;
      }
    }
    if (!dropped) break;
  }
}

}  // namespace

std::vector<std::size_t> GroupsAtVertex(const std::vector<std::vector<EdgeCurve>>& leaving,
                                        const std::vector<bool>& bounds) {
  const std::size_t count = leaving.size();
  Unions groups(count);
  // By curve, then the way it leaves.
  std::vector<std::tuple<std::size_t, bool, std::size_t>> byCurve;
  for (std::size_t i = 0; i < count; ++i) {
    for (const EdgeCurve& c : leaving[i]) byCurve.emplace_back(c.curve, c.forwards, i);
  }
  std::sort(byCurve.begin(), byCurve.end());
  // An edge of no known curve counts as an end of its own.
  std::vector<bool> end(count, false);
  for (std::size_t i = 0; i < count; ++i) end[i] = leaving[i].empty();
  // Ends along one another are one end.
  Unions ends(count);
  for (std::size_t run = 0; run < byCurve.size();) {
    const std::size_t curve = std::get<0>(byCurve[run]);
    std::size_t stop = run;
    while (stop < byCurve.size() && std::get<0>(byCurve[stop]) == curve) ++stop;
    const bool bothWays = std::get<1>(byCurve[run]) != std::get<1>(byCurve[stop - 1]);
    for (std::size_t k = run + 1; k < stop; ++k) {
      groups.Join(std::get<2>(byCurve[run]), std::get<2>(byCurve[k]));
      if (!bothWays) ends.Join(std::get<2>(byCurve[run]), std::get<2>(byCurve[k]));
    }
    if (!bothWays) {
      for (std::size_t k = run; k < stop; ++k) end[std::get<2>(byCurve[k])] = true;
    }
    run = stop;
  }
  std::vector<bool> endBounds(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (end[i] && (bounds.empty() || bounds[i])) endBounds[ends.Find(i)] = true;
  }
  std::size_t endCount = 0;
  std::size_t firstEnd = kNone;
  for (std::size_t i = 0; i < count; ++i) {
    if (!end[i]) continue;
    if (ends.Find(i) == i && endBounds[i]) ++endCount;
    if (firstEnd == kNone) {
      firstEnd = i;
    } else {
      groups.Join(firstEnd, i);
    }
  }
  if (endCount % 2 == 1) {
    for (std::size_t i = 1; i < count; ++i) groups.Join(0, i);
  }
  JoinCrossingGroups(groups, count);
  std::vector<std::size_t> labels(count);
  for (std::size_t i = 0; i < count; ++i) labels[i] = groups.Find(i);
  return labels;
}

std::vector<Segment> OuterRingEdges(const std::vector<Point>& vertices,
                                    const std::vector<DrawnEdge>& edges) {
  // Half-edge h runs along edges[h / 2], forwards when h is even; h ^ 1 is
  // its twin.
  const std::size_t halves = 2 * edges.size();
  const auto startOf = [&](std::size_t h) -> const Point& {
    return vertices[h % 2 == 0 ? edges[h / 2].from : edges[h / 2].to];
  };
  const auto startIndex = [&](std::size_t h) {
    return h % 2 == 0 ? edges[h / 2].from : edges[h / 2].to;
  };
  // The half-edges leaving each vertex, counter-clockwise.
  std::vector<std::size_t> first(vertices.size() + 1, 0);
  for (std::size_t h = 0; h < halves; ++h) ++first[startIndex(h) + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<std::size_t> around(halves);
  {
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (std::size_t h = 0; h < halves; ++h) around[fill[startIndex(h)]++] = h;
  }
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const auto begin = around.begin() + static_cast<std::ptrdiff_t>(first[v]);
    const auto end = around.begin() + static_cast<std::ptrdiff_t>(first[v + 1]);
    const Point& o = vertices[v];
    std::sort(begin, end, [&](std::size_t l, std::size_t r) {
      return AngleBefore(o, startOf(l ^ 1), startOf(r ^ 1));
    });
  }
  // Each half-edge's group at its start, numbered by the slot of the
  // group's first edge there; first one group a vertex, for which edges
  // bound faces where touches join, then the groups of the rule.
  std::vector<std::size_t> groupOf(halves);
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    for (std::size_t slot = first[v]; slot < first[v + 1]; ++slot) groupOf[around[slot]] = first[v];
  }
  std::vector<bool> alive(edges.size(), true);
  std::vector<std::size_t> turn(halves, kNone);
  std::vector<std::size_t> walkOf(halves);
  std::vector<std::size_t> walks;
  std::vector<std::size_t> walkBegin;
  WalkFaces(first, around, groupOf, alive, turn, walkOf, walks, walkBegin);
  const std::vector<bool> bounds = alive;
  std::vector<std::vector<EdgeCurve>> leaving;
  std::vector<bool> leavingBounds;
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const auto begin = around.begin() + static_cast<std::ptrdiff_t>(first[v]);
    const auto end = around.begin() + static_cast<std::ptrdiff_t>(first[v + 1]);
    // Two edges or fewer meet whatever their curves.
    if (end - begin <= 2) continue;
    leaving.clear();
    leavingBounds.clear();
    for (auto h = begin; h != end; ++h) {
      leaving.push_back(edges[*h / 2].curves);
      leavingBounds.push_back(bounds[*h / 2]);
      // Leaving from its second end, the edge runs the other way.
      if (*h % 2 == 1) {
        for (EdgeCurve& c : leaving.back()) c.forwards = !c.forwards;
      }
    }
    const std::vector<std::size_t> labels = GroupsAtVertex(leaving, leavingBounds);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      groupOf[around[first[v] + k]] = first[v] + labels[k];
    }
  }
  alive.assign(edges.size(), true);
  WalkFaces(first, around, groupOf, alive, turn, walkOf, walks, walkBegin);

  // Each walk split into rings where it comes back to a group it has left.
  std::vector<Segment> outer;
  std::vector<std::size_t> stackAt(halves, kNone);
  std::vector<std::size_t> stack;
  const auto closeRing = [&](std::size_t from) {
    if (TwiceArea(stack, from, startOf) > 0.0) {
      for (std::size_t k = from; k < stack.size(); ++k) {
        outer.push_back({startOf(stack[k]), startOf(stack[k] ^ 1)});
      }
    }
    for (std::size_t k = from; k < stack.size(); ++k) stackAt[groupOf[stack[k]]] = kNone;
    stack.resize(from);
  };
  for (std::size_t w = 0; w + 1 < walkBegin.size(); ++w) {
    for (std::size_t k = walkBegin[w]; k < walkBegin[w + 1]; ++k) {
      const std::size_t h = walks[k];
      const std::size_t g = groupOf[h];
      if (stackAt[g] != kNone) closeRing(stackAt[g]);
      stackAt[g] = stack.size();
      stack.push_back(h);
    }
    closeRing(0);
  }
  return outer;
}

}  // namespace kanvo4::test
