#include "faces/rings/Pinches.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

#include "faces/plane/Tolerances.h"
#include "faces/rings/RingParity.h"

namespace kanvo4::faces {

namespace {

constexpr std::int32_t NO_WALL = -1;

// The counted walls around each vertex, counter-clockwise.
struct Counted {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> walls;
};

Counted CountedAround(const RingPlane& plane, const std::vector<bool>& counts) {
  Counted counted;
  counted.start.assign(plane.vertices.size() + 1, 0);
  for (std::size_t v = 0; v < plane.vertices.size(); ++v) {
    for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
      if (counts[static_cast<std::size_t>(plane.around[k])]) {
        counted.walls.push_back(plane.around[k]);
      }
    }
    counted.start[v + 1] = counted.walls.size();
  }
  return counted;
}

std::int32_t OtherEnd(const Wall& w, std::int32_t v) {
  return w.fromVertex == v ? w.toVertex : w.fromVertex;
}

bool Pinched(const WallCurves& c) { return c.count >= 2 && !c.more; }

// A chain of pinched walls, walked from `start` to `end`, through
// `vertices` (start and end included); `forward` where a wall runs the way
// of the walk.
struct Chain {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::vector<std::int32_t> walls;
  std::vector<bool> forward;
  std::vector<std::int32_t> vertices;
};

// Whether every curve of `part` is one of `whole`'s.
bool Within(const WallCurves& part, const WallCurves& whole) {
  return !part.more && std::all_of(part.curves.begin(),
                                   part.curves.begin() + static_cast<std::ptrdiff_t>(part.count),
                                   [&](std::int32_t curve) { return whole.Has(curve); });
}

// Where the curves of a chain part at one of its ends: counter-clockwise
// after the chain, the walls going on, each with the chain's curves along
// it (one, or several that run on together), and the face after it.
struct Parting {
  std::vector<WallCurves> curves;
  std::vector<std::int32_t> walls;
  std::vector<std::int32_t> faces;
  // Other curves' walls at the vertex, counter-clockwise before and after
  // the walls going on.
  std::vector<std::int32_t> before;
  std::vector<std::int32_t> after;
};

// How many curves the walls carry, when no curve runs along two of them; 0
// when one does.
std::size_t Covered(const std::vector<std::int32_t>& walls, const std::vector<WallCurves>& curves) {
  WallCurves all;
  std::size_t count = 0;
  for (const std::int32_t wall : walls) {
    const WallCurves& on = curves[static_cast<std::size_t>(wall)];
    for (std::size_t k = 0; k < on.count; ++k) {
      if (all.Has(on.curves[k])) return 0;
      all.Add(on.curves[k]);
      ++count;
    }
  }
  return count;
}

class Opener {
 public:
  Opener(const RingPlane& plane, const std::vector<bool>& counts,
         const std::vector<WallCurves>& curves, const std::vector<bool>& straight)
      : plane_(plane),
        curves_(curves),
        straight_(straight),
        counted_(CountedAround(plane, counts)) {}

  bool Straight(std::int32_t curve) const {
    const auto c = static_cast<std::size_t>(curve);
    return c < straight_.size() && straight_[c];
  }

  std::size_t Curved(const WallCurves& c) const {
    return static_cast<std::size_t>(
        std::count_if(c.curves.begin(), c.curves.begin() + static_cast<std::ptrdiff_t>(c.count),
                      [this](std::int32_t curve) { return !Straight(curve); }));
  }

  bool AllStraight(const WallCurves& c) const {
    return std::all_of(c.curves.begin(), c.curves.begin() + static_cast<std::ptrdiff_t>(c.count),
                       [this](std::int32_t curve) { return Straight(curve); });
  }

  // The chain through wall w, or none where it closes on itself.
  std::optional<Chain> ChainThrough(std::int32_t w, std::vector<bool>& seen) const {
    // Back to one end, then forward to the other.
    std::int32_t v = plane_.walls[static_cast<std::size_t>(w)].fromVertex;
    std::int32_t at = w;
    for (std::int32_t next = Beyond(v, at); next != NO_WALL; next = Beyond(v, at)) {
      if (next == w) return std::nullopt;
      at = next;
      v = OtherEnd(plane_.walls[static_cast<std::size_t>(at)], v);
    }
    Chain chain;
    chain.start = v;
    chain.vertices.push_back(v);
    for (std::int32_t next = at; next != NO_WALL; next = Beyond(v, at)) {
      at = next;
      chain.walls.push_back(at);
      chain.forward.push_back(plane_.walls[static_cast<std::size_t>(at)].fromVertex == v);
      v = OtherEnd(plane_.walls[static_cast<std::size_t>(at)], v);
      chain.vertices.push_back(v);
    }
    chain.end = v;
    for (const std::int32_t c : chain.walls) seen[static_cast<std::size_t>(c)] = true;
    return chain;
  }

  // None unless the chain's curves go on at v side by side, each along a
  // wall of its own or several along one wall; other curves' walls may
  // start there beside them. A curve that ends at v (an arc's end on the
  // line it touches) may go on as the one other wall there. Given how the
  // curves part at the chain's other end (`beyond`), curves that end at v
  // may go on as other walls beside the walls going on, each on its side
  // of them, or, where all end, as all the other walls.
  std::optional<Parting> PartingAt(std::int32_t v, std::int32_t last,
                                   const Parting* beyond = nullptr) const {
    const auto vertex = static_cast<std::size_t>(v);
    const WallCurves& along = curves_[static_cast<std::size_t>(last)];
    const std::size_t first = counted_.start[vertex];
    const std::size_t n = counted_.start[vertex + 1] - first;
    std::size_t place = 0;
    while (counted_.walls[first + place] != last) ++place;
    std::vector<std::int32_t> walls;
    for (std::size_t k = 1; k < n; ++k) {
      walls.push_back(counted_.walls[first + (place + k) % n]);
    }
    const auto ours = [&](std::int32_t wall) {
      const WallCurves& on = curves_[static_cast<std::size_t>(wall)];
      return on.count >= 1 && Within(on, along);
    };
    const auto begin = std::find_if(walls.begin(), walls.end(), ours);
    const auto stop = std::find_if_not(begin, walls.end(), ours);
    if (std::find_if(stop, walls.end(), ours) != walls.end()) return std::nullopt;
    Parting parting;
    std::vector<std::int32_t> going(begin, stop);
    // The places among them of walls that curves ending here go on as.
    std::vector<std::pair<std::size_t, std::int32_t>> ending;
    const std::size_t covered = Covered(going, curves_);
    if (covered == along.count) {
      parting.before.assign(walls.begin(), begin);
      parting.after.assign(stop, walls.end());
    } else if (covered + 1 == along.count && walls.size() == going.size() + 1) {
      going = walls;
    } else if (beyond == nullptr || (covered == 0 && !going.empty()) ||
               !EndsGoOn(along, walls, static_cast<std::size_t>(begin - walls.begin()),
                         static_cast<std::size_t>(stop - walls.begin()), *beyond, parting, going,
                         ending)) {
      return std::nullopt;
    }
    for (const std::int32_t wall : going) {
      const Wall& w = plane_.walls[static_cast<std::size_t>(wall)];
      parting.curves.push_back(curves_[static_cast<std::size_t>(wall)]);
      parting.walls.push_back(wall);
      parting.faces.push_back(w.fromVertex == v ? w.leftFace : w.rightFace);
    }
    for (const auto& [at, curve] : ending) parting.curves[at].curves[0] = curve;
    // The one other wall stands for the chain's curve that ends here.
    const auto other = std::find_if(parting.curves.begin(), parting.curves.end(),
                                    [&](const WallCurves& on) { return !Within(on, along); });
    if (other != parting.curves.end()) {
      if (other->count != 1 || other->more) return std::nullopt;
      const bool corner = Straight(other->curves[0]) && Curved(along) >= 2;
      WallCurves rest;
      for (const WallCurves& on : parting.curves) {
        for (std::size_t k = 0; k < on.count; ++k) rest.Add(on.curves[k]);
      }
      for (std::size_t k = 0; k < along.count; ++k) {
        if (!rest.Has(along.curves[k])) other->curves[0] = along.curves[k];
      }
      // A straight line does not go on as another curve, but where it turns
      // into another line along two curves touching (a corner at their
      // point of touch).
      if (Straight(other->curves[0]) && !corner) return std::nullopt;
    }
    return parting;
  }

 private:
  // Counter-clockwise, `walls` after the chain, those from `first` to
  // `stop` going on (maybe none). Each curve of `along` that ends here goes
  // on as an other wall along one curve that ends here too: the wall next
  // to the walls going on, on its side of them, or, where none goes on, one
  // of the only such walls, next to one another. Counter-clockwise the
  // curves come in the order `beyond` has them, reversed (leaving the start
  // from the walk's left, arriving at the end from its right). Gives in
  // `going` those walls and the walls going on, in `ending` the curves that
  // end by their place in `going`, and the other walls in `parting`. False
  // where a curve that ends runs on along another at the other end or
  // would lie among those going on, or has no such wall to go on as.
  bool EndsGoOn(const WallCurves& along, const std::vector<std::int32_t>& walls, std::size_t first,
                std::size_t stop, const Parting& beyond, Parting& parting,
                std::vector<std::int32_t>& going,
                std::vector<std::pair<std::size_t, std::int32_t>>& ending) const {
    const auto placeOf = [&](std::int32_t curve) -> std::optional<std::size_t> {
      for (std::size_t k = 0; k < beyond.curves.size(); ++k) {
        if (beyond.curves[k].Has(curve)) return beyond.curves.size() - 1 - k;
      }
      return std::nullopt;
    };
    WallCurves goingOn;
    for (std::size_t k = first; k < stop; ++k) {
      const WallCurves& on = curves_[static_cast<std::size_t>(walls[k])];
      for (std::size_t m = 0; m < on.count; ++m) goingOn.Add(on.curves[m]);
    }
    std::size_t low = beyond.curves.size();
    std::size_t high = 0;
    for (std::size_t m = 0; m < goingOn.count; ++m) {
      const std::optional<std::size_t> place = placeOf(goingOn.curves[m]);
      if (!place) return false;
      low = std::min(low, *place);
      high = std::max(high, *place);
    }
    // The curves that end, by place: before the walls going on, and after.
    std::vector<std::pair<std::size_t, std::int32_t>> before;
    std::vector<std::pair<std::size_t, std::int32_t>> after;
    for (std::size_t m = 0; m < along.count; ++m) {
      const std::int32_t curve = along.curves[m];
      if (goingOn.Has(curve)) continue;
      const std::optional<std::size_t> place = placeOf(curve);
      if (!place || beyond.curves[beyond.curves.size() - 1 - *place].count != 1) return false;
      if (goingOn.count == 0 || *place < low) {
        before.emplace_back(*place, curve);
      } else if (*place > high) {
        after.emplace_back(*place, curve);
      } else {
        return false;
      }
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    // A wall that a curve goes on as carries one curve, which ends at v.
    const auto endsHere = [&](std::int32_t wall) {
      const WallCurves& on = curves_[static_cast<std::size_t>(wall)];
      return on.count == 1 && !on.more &&
             std::count_if(walls.begin(), walls.end(), [&](std::int32_t other) {
               return curves_[static_cast<std::size_t>(other)].Has(on.curves[0]);
             }) == 1;
    };
    if (goingOn.count == 0) {
      // Where none goes on, those walls are the ones next to one another
      // that can be; the other walls lie on either side of them.
      first = static_cast<std::size_t>(std::find_if(walls.begin(), walls.end(), endsHere) -
                                       walls.begin()) +
              before.size();
      stop = first;
      if (first > walls.size() || std::count_if(walls.begin(), walls.end(), endsHere) !=
                                      static_cast<std::ptrdiff_t>(before.size())) {
        return false;
      }
    }
    if (first < before.size() || walls.size() - stop < after.size()) return false;
    const std::size_t from = first - before.size();
    const std::size_t to = stop + after.size();
    going.assign(walls.begin() + static_cast<std::ptrdiff_t>(from),
                 walls.begin() + static_cast<std::ptrdiff_t>(to));
    for (std::size_t k = from; k < to; ++k) {
      if (k >= first && k < stop) continue;
      const std::int32_t curve = k < first ? before[k - from].second : after[k - stop].second;
      const WallCurves& on = curves_[static_cast<std::size_t>(walls[k])];
      if (!endsHere(walls[k])) return false;
      // A straight line does not go on as another curve, as above.
      if (Straight(curve) && !(Straight(on.curves[0]) && Curved(along) >= 2)) return false;
      ending.emplace_back(k - from, curve);
    }
    parting.before.assign(walls.begin(), walls.begin() + static_cast<std::ptrdiff_t>(from));
    parting.after.assign(walls.begin() + static_cast<std::ptrdiff_t>(to), walls.end());
    return true;
  }

  // The pinched wall that goes on from `at` through vertex v, where the
  // chain passes straight through: none of its curves leaves there. Other
  // curves may pass through or end at v, on either side of the chain.
  std::int32_t Beyond(std::int32_t v, std::int32_t at) const {
    const auto vertex = static_cast<std::size_t>(v);
    const WallCurves& along = curves_[static_cast<std::size_t>(at)];
    std::int32_t next = NO_WALL;
    for (std::size_t k = counted_.start[vertex]; k < counted_.start[vertex + 1]; ++k) {
      const std::int32_t wall = counted_.walls[k];
      const WallCurves& c = curves_[static_cast<std::size_t>(wall)];
      if (wall == at) continue;
      if (c == along) {
        if (next != NO_WALL) return NO_WALL;
        next = wall;
      } else if (c.more || std::any_of(c.curves.begin(),
                                       c.curves.begin() + static_cast<std::ptrdiff_t>(c.count),
                                       [&](std::int32_t curve) { return along.Has(curve); })) {
        return NO_WALL;
      }
    }
    return next;
  }

  const RingPlane& plane_;
  const std::vector<WallCurves>& curves_;
  const std::vector<bool>& straight_;
  Counted counted_;
};

// Curves that part together at both ends, and stay beside one another
// along the chain: the walls going on from them at the start
// (startFirst up to startStop, counter-clockwise) and at the end.
struct Bundle {
  WallCurves curves;
  std::size_t startFirst = 0;
  std::size_t startStop = 0;
  std::size_t endFirst = 0;
  std::size_t endStop = 0;
  // Whether this bundle and the next one (to its right) share their twin of
  // the chain's start: they go on along one wall there, or they touch (the
  // faces between them differ at the two ends). And of its end: they go on
  // along one wall there.
  bool shareStart = false;
  bool shareEnd = false;
};

// The chain's curves bundled from the walk's left to its right: each bundle
// the fewest walls going on at the start and at the end that carry the same
// curves. Curves that cross along the chain, or part at one end in one
// order and at the other in another, share a bundle.
std::vector<Bundle> BundlesOf(const Parting& start, const Parting& end) {
  const std::size_t ends = end.walls.size();
  std::vector<Bundle> bundles;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < start.walls.size() && j < ends) {
    Bundle bundle;
    bundle.startFirst = i;
    bundle.endStop = ends - j;
    WallCurves atEnd;
    const auto add = [](WallCurves& to, const WallCurves& from) {
      for (std::size_t k = 0; k < from.count; ++k) to.Add(from.curves[k]);
    };
    add(bundle.curves, start.curves[i++]);
    while (!(bundle.curves == atEnd)) {
      // Curves that part at one end but not at the other cannot be
      // bundled: the chain is left as it is.
      if (Within(bundle.curves, atEnd)) {
        if (i == start.walls.size()) return {};
        add(bundle.curves, start.curves[i++]);
      } else {
        if (j == ends) return {};
        add(atEnd, end.curves[ends - 1 - j++]);
      }
    }
    bundle.startStop = i;
    bundle.endFirst = ends - j;
    bundles.push_back(bundle);
  }
  return bundles;
}

// The chain's curves, from the walk's left to its right, split wherever
// they part at either end: each bundle the curves that go on along one wall
// at the start and along one wall at the end, sharing with its neighbours
// the wall they go on along together at the other end. None where the
// curves part in another order at the two ends (they cross along the
// chain).
std::vector<Bundle> SplitBundlesOf(const Parting& start, const Parting& end) {
  const std::size_t ends = end.walls.size();
  std::vector<Bundle> bundles;
  std::size_t i = 0;
  std::size_t j = 0;
  WallCurves atStart = start.curves.empty() ? WallCurves() : start.curves[0];
  WallCurves atEnd = ends == 0 ? WallCurves() : end.curves[ends - 1];
  const auto without = [](const WallCurves& from, const WallCurves& less) {
    WallCurves rest;
    for (std::size_t k = 0; k < from.count; ++k) {
      if (!less.Has(from.curves[k])) rest.Add(from.curves[k]);
    }
    return rest;
  };
  while (i < start.walls.size() && j < ends) {
    Bundle bundle;
    for (std::size_t k = 0; k < atStart.count; ++k) {
      if (atEnd.Has(atStart.curves[k])) bundle.curves.Add(atStart.curves[k]);
    }
    if (bundle.curves.count == 0 || atStart.more || atEnd.more) return {};
    bundle.startFirst = i;
    bundle.startStop = i + 1;
    bundle.endFirst = ends - 1 - j;
    bundle.endStop = ends - j;
    atStart = without(atStart, bundle.curves);
    atEnd = without(atEnd, bundle.curves);
    bundle.shareStart = atStart.count > 0;
    bundle.shareEnd = atEnd.count > 0;
    if (atStart.count == 0 && ++i < start.walls.size()) atStart = start.curves[i];
    if (atEnd.count == 0 && ++j < ends) atEnd = end.curves[ends - 1 - j];
    bundles.push_back(bundle);
  }
  if (i < start.walls.size() || j < ends) return {};
  return bundles;
}

// The straight curve that crosses the chain, alone along the first wall
// going on at one end and along the last at the other, where two curves
// more run along it; NO_CURVE when none does.
std::int32_t CrossingLine(const Parting& start, const Parting& end,
                          const std::vector<bool>& straight, const WallCurves& along) {
  if (along.count < 3 || along.more || start.curves.empty() || end.curves.empty()) {
    return NO_CURVE;
  }
  const auto alone = [&](const WallCurves& on) {
    const auto curve = static_cast<std::size_t>(on.curves[0]);
    return on.count == 1 && !on.more && curve < straight.size() && straight[curve];
  };
  // Leaving the start from the walk's left to its right; arriving at the
  // end from its right to its left.
  for (const auto& [first, last] :
       {std::pair{&start.curves.front(), &end.curves.front()},
        std::pair{&start.curves.back(), &end.curves.back()}}) {
    if (alone(*first) && *first == *last) return first->curves[0];
  }
  return NO_CURVE;
}

// The bundles with each two neighbours whose faces between differ at the
// two ends made one: those curves touch somewhere along the chain, which
// parts those faces, and the chain stands for that point of touch as it is.
// Where one of the two is several curves that part together (they may
// part from one another farther on), the two stay apart instead, touching
// at the chain's start.
std::vector<Bundle> ApartAlong(const Parting& start, const Parting& end,
                               const std::vector<Bundle>& bundles,
                               const std::vector<std::int32_t>& faceOf) {
  std::vector<Bundle> apart{bundles.front()};
  bool lastPlural = bundles.front().curves.count > 1;
  for (std::size_t k = 1; k < bundles.size(); ++k) {
    // Between the last bundle and the next: after the start's last wall of
    // the one, and after the end's last wall of the other.
    Bundle& last = apart.back();
    const Bundle& next = bundles[k];
    const bool nextPlural = next.curves.count > 1;
    if (last.shareStart || last.shareEnd ||
        faceOf[static_cast<std::size_t>(start.faces[last.startStop - 1])] ==
            faceOf[static_cast<std::size_t>(end.faces[next.endStop - 1])]) {
      apart.push_back(next);
    } else if (lastPlural || nextPlural) {
      last.shareStart = true;
      apart.push_back(next);
    } else {
      for (std::size_t m = 0; m < next.curves.count; ++m) last.curves.Add(next.curves.curves[m]);
      last.startStop = next.startStop;
      last.endFirst = next.endFirst;
      last.shareStart = next.shareStart;
      last.shareEnd = next.shareEnd;
    }
    lastPlural = nextPlural;
  }
  return apart;
}

// Adds the walls around vertices that opening changed or made.
class NewAround {
 public:
  explicit NewAround(std::size_t vertices) : changed_(vertices, false) {}

  void Set(std::int32_t v, std::vector<std::int32_t> walls) {
    const auto vertex = static_cast<std::size_t>(v);
    if (vertex < changed_.size()) changed_[vertex] = true;
    if (lists_.size() <= vertex) lists_.resize(vertex + 1);
    lists_[vertex] = std::move(walls);
  }

  bool Changed(std::int32_t v) const {
    const auto vertex = static_cast<std::size_t>(v);
    return vertex < changed_.size() && changed_[vertex];
  }

  void Fill(const RingPlane& plane, OpenedPlane& opened) const {
    opened.aroundStart.assign(opened.vertices.size() + 1, 0);
    for (std::size_t v = 0; v < opened.vertices.size(); ++v) {
      if (v < changed_.size() && !changed_[v]) {
        opened.around.insert(
            opened.around.end(),
            plane.around.begin() + static_cast<std::ptrdiff_t>(plane.aroundStart[v]),
            plane.around.begin() + static_cast<std::ptrdiff_t>(plane.aroundStart[v + 1]));
      } else {
        opened.around.insert(opened.around.end(), lists_[v].begin(), lists_[v].end());
      }
      opened.aroundStart[v + 1] = opened.around.size();
    }
  }

 private:
  std::vector<bool> changed_;
  std::vector<std::vector<std::int32_t>> lists_;
};

// The other walls at a vertex inside a chain, counter-clockwise: those on
// the walk's left (from the wall going on to the wall coming in) and those
// on its right.
struct Beside {
  std::vector<std::int32_t> left;
  std::vector<std::int32_t> right;
};

Beside WallsBeside(const RingPlane& plane, std::int32_t v, std::int32_t in, std::int32_t out) {
  const auto vertex = static_cast<std::size_t>(v);
  const std::size_t first = plane.aroundStart[vertex];
  const std::size_t n = plane.aroundStart[vertex + 1] - first;
  std::size_t place = 0;
  while (plane.around[first + place] != out) ++place;
  Beside beside;
  bool left = true;
  for (std::size_t k = 1; k < n; ++k) {
    const std::int32_t wall = plane.around[first + (place + k) % n];
    if (wall == in) {
      left = false;
    } else {
      (left ? beside.left : beside.right).push_back(wall);
    }
  }
  return beside;
}

// The walls of each list in turn, as the walls around a vertex.
std::vector<std::int32_t> Around(std::initializer_list<std::span<const std::int32_t>> lists) {
  std::vector<std::int32_t> walls;
  for (const std::span<const std::int32_t> list : lists)
    walls.insert(walls.end(), list.begin(), list.end());
  return walls;
}

// Moves the end at vertex `from` of each wall to vertex `to`.
void MoveEnds(std::span<const std::int32_t> walls, std::int32_t from, std::int32_t to,
              OpenedPlane& opened) {
  for (const std::int32_t wall : walls) {
    Wall& on = opened.walls[static_cast<std::size_t>(wall)];
    (on.fromVertex == from ? on.fromVertex : on.toVertex) = to;
  }
}

// A plane being opened, with the curves along each of its walls.
struct Opening {
  OpenedPlane plane;
  std::vector<WallCurves> curves;
};

// The leftmost bundle keeps the chain's walls and vertices; each other
// bundle gets copies of both, with the faces between the bundles on their
// sides, and the bundle's curves along them. Other walls at the chain's
// inner vertices stay with the leftmost bundle when on the walk's left, and
// go with the rightmost when on its right.
void Open(const RingPlane& plane, const Chain& chain, const Parting& start, const Parting& end,
          const std::vector<Bundle>& bundles, Opening& opening, NewAround& around) {
  OpenedPlane& opened = opening.plane;
  const std::size_t n = bundles.size();
  const std::size_t length = chain.walls.size();
  // The first bundle of the group that shares bundle j's twin of the start,
  // and of the end.
  std::vector<std::size_t> leadStart(n, 0);
  std::vector<std::size_t> leadEnd(n, 0);
  for (std::size_t j = 1; j < n; ++j) {
    leadStart[j] = bundles[j - 1].shareStart ? leadStart[j - 1] : j;
    leadEnd[j] = bundles[j - 1].shareEnd ? leadEnd[j - 1] : j;
  }
  // copies[j][k]: bundle j's copy of chain wall k; twins[j][k]: of vertex k.
  std::vector<std::vector<std::int32_t>> copies(n, chain.walls);
  std::vector<std::vector<std::int32_t>> twins(n, chain.vertices);
  for (std::size_t j = 1; j < n; ++j) {
    for (std::size_t k = 0; k < twins[j].size(); ++k) {
      if (k == 0 && leadStart[j] != j) {
        twins[j][k] = twins[leadStart[j]][k];
      } else if (k == length && leadEnd[j] != j) {
        twins[j][k] = twins[leadEnd[j]][k];
      } else {
        const std::size_t place = opened.vertices.size();
        opened.vertices.push_back(opened.vertices[static_cast<std::size_t>(twins[j][k])]);
        twins[j][k] = static_cast<std::int32_t>(place);
      }
    }
    for (std::size_t k = 0; k < length; ++k) {
      copies[j][k] = static_cast<std::int32_t>(opened.walls.size());
      Wall copy = plane.walls[static_cast<std::size_t>(chain.walls[k])];
      copy.fromVertex = twins[j][chain.forward[k] ? k : k + 1];
      copy.toVertex = twins[j][chain.forward[k] ? k + 1 : k];
      opened.walls.push_back(copy);
      opened.counts.push_back(true);
      opening.curves.push_back(bundles[j].curves);
    }
  }
  for (const std::int32_t wall : chain.walls) {
    opening.curves[static_cast<std::size_t>(wall)] = bundles.front().curves;
  }
  // The face between bundles j and j + 1 along the chain: the one between
  // them where they part, at the start unless they share their twin there.
  const auto between = [&](std::size_t j) {
    return bundles[j].shareStart ? end.faces[bundles[j + 1].endStop - 1]
                                 : start.faces[bundles[j].startStop - 1];
  };
  const std::span<const std::int32_t> startWalls(start.walls);
  const std::span<const std::int32_t> endWalls(end.walls);
  for (std::size_t j = 0; j < n; ++j) {
    // The faces on the walk's left and right of bundle j.
    for (std::size_t k = 0; k < length; ++k) {
      const Wall& original = plane.walls[static_cast<std::size_t>(chain.walls[k])];
      const std::int32_t walkLeft = chain.forward[k] ? original.leftFace : original.rightFace;
      const std::int32_t walkRight = chain.forward[k] ? original.rightFace : original.leftFace;
      const std::int32_t left = j == 0 ? walkLeft : between(j - 1);
      const std::int32_t right = j + 1 == n ? walkRight : between(j);
      Wall& copy = opened.walls[static_cast<std::size_t>(copies[j][k])];
      copy.leftFace = chain.forward[k] ? left : right;
      copy.rightFace = chain.forward[k] ? right : left;
    }
  }
  // Each group of bundles sharing a twin of the start: their walls going on
  // start there. Around it, counter-clockwise: their copies from the
  // rightmost, the other walls before, their walls going on from the
  // leftmost, the other walls after.
  for (std::size_t j = 0; j < n;) {
    std::size_t stop = j + 1;
    while (stop < n && leadStart[stop] == j) ++stop;
    std::vector<std::int32_t> walls;
    for (std::size_t k = stop; k-- > j;) walls.push_back(copies[k].front());
    if (j == 0) walls.insert(walls.end(), start.before.begin(), start.before.end());
    for (std::size_t k = j; k < stop; ++k) {
      if (k > j && bundles[k].startFirst == bundles[k - 1].startFirst) continue;
      const auto on = startWalls.subspan(bundles[k].startFirst,
                                         bundles[k].startStop - bundles[k].startFirst);
      MoveEnds(on, chain.start, twins[j].front(), opened);
      walls.insert(walls.end(), on.begin(), on.end());
    }
    if (stop == n) walls.insert(walls.end(), start.after.begin(), start.after.end());
    if (stop == j + 1 && stop == n && j > 0) {
      // The walls going on first, as before, around the last bundle's own.
      std::rotate(walls.begin(), walls.begin() + 1, walls.end());
    }
    around.Set(twins[j].front(), std::move(walls));
    j = stop;
  }
  // And of the end: their copies from the leftmost, the other walls before,
  // their walls going on from the rightmost, the other walls after.
  for (std::size_t j = 0; j < n;) {
    std::size_t stop = j + 1;
    while (stop < n && leadEnd[stop] == j) ++stop;
    std::vector<std::int32_t> walls;
    for (std::size_t k = j; k < stop; ++k) walls.push_back(copies[k].back());
    if (stop == n) walls.insert(walls.end(), end.before.begin(), end.before.end());
    for (std::size_t k = stop; k-- > j;) {
      if (k + 1 < stop && bundles[k].endFirst == bundles[k + 1].endFirst) continue;
      const auto on =
          endWalls.subspan(bundles[k].endFirst, bundles[k].endStop - bundles[k].endFirst);
      MoveEnds(on, chain.end, twins[j].back(), opened);
      walls.insert(walls.end(), on.begin(), on.end());
    }
    if (j == 0) {
      walls.insert(walls.end(), end.after.begin(), end.after.end());
      if (stop == 1) {
        // The walls going on first, as before, around the first bundle's.
        std::rotate(walls.begin(), walls.begin() + 1, walls.end());
      }
    }
    around.Set(twins[j].back(), std::move(walls));
    j = stop;
  }
  // Other curves' walls on the walk's right go with the rightmost bundle.
  MoveEnds(start.after, chain.start, twins[n - 1].front(), opened);
  MoveEnds(end.before, chain.end, twins[n - 1].back(), opened);
  for (std::size_t k = 1; k < length; ++k) {
    const Beside beside = WallsBeside(plane, chain.vertices[k], chain.walls[k - 1], chain.walls[k]);
    for (std::size_t j = 0; j < n; ++j) {
      const std::span<const std::int32_t> before(&copies[j][k - 1], 1);
      const std::span<const std::int32_t> after(&copies[j][k], 1);
      const std::span<const std::int32_t> none;
      around.Set(twins[j][k], j == 0 ? Around({after, beside.left, before})
                                     : Around({before, j + 1 == n ? beside.right : none, after}));
    }
    MoveEnds(beside.right, chain.vertices[k], twins[n - 1][k], opened);
  }
}

// Opens the chains whose bundles part at both ends; none when there is no
// such chain. A chain ending where another was opened in the same pass
// waits for the next.
std::optional<Opening> OpenOnce(const RingPlane& plane, const std::vector<bool>& counts,
                                const std::vector<std::int32_t>& faceOf,
                                const std::vector<WallCurves>& curves,
                                const std::vector<bool>& straight) {
  const Opener opener(plane, counts, curves, straight);
  std::vector<bool> seen(plane.walls.size(), false);
  Opening opening{{plane.vertices, plane.walls, {}, {}, counts, {}}, curves};
  NewAround around(plane.vertices.size());
  bool any = false;
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    if (seen[w] || !counts[w] || !Pinched(curves[w]) || opener.AllStraight(curves[w])) continue;
    const std::optional<Chain> chain = opener.ChainThrough(static_cast<std::int32_t>(w), seen);
    if (!chain || around.Changed(chain->start) || around.Changed(chain->end)) continue;
    // Leaving the start, the curves go on counter-clockwise from the walk's
    // left to its right; arriving at the end, from its right to its left.
    // Curves that end at one end are ordered by how they part at the other.
    auto start = opener.PartingAt(chain->start, chain->walls.front());
    const auto end = opener.PartingAt(chain->end, chain->walls.back(), start ? &*start : nullptr);
    if (!start && end) start = opener.PartingAt(chain->start, chain->walls.front(), &*end);
    if (!start || !end) continue;
    std::vector<Bundle> parted = BundlesOf(*start, *end);
    if (parted.size() < 2) parted = SplitBundlesOf(*start, *end);
    if (parted.size() < 2) {
      // A line across the chain parts from it on one side at the one end
      // and on the other at the other: it crosses the others at a point
      // of the chain, and its ends there stand for that point. The others
      // run on along the chain without it.
      const WallCurves& along = curves[static_cast<std::size_t>(chain->walls.front())];
      const std::int32_t line = CrossingLine(*start, *end, straight, along);
      if (line == NO_CURVE) continue;
      for (const std::int32_t wall : chain->walls) {
        WallCurves rest;
        for (std::size_t k = 0; k < along.count; ++k) {
          if (along.curves[k] != line) rest.Add(along.curves[k]);
        }
        opening.curves[static_cast<std::size_t>(wall)] = rest;
      }
      any = true;
      continue;
    }
    const std::vector<Bundle> bundles = ApartAlong(*start, *end, parted, faceOf);
    if (bundles.size() < 2) continue;
    Open(plane, *chain, *start, *end, bundles, opening, around);
    any = true;
  }
  if (!any) return std::nullopt;
  around.Fill(plane, opening.plane);
  return opening;
}

// Whether each straight curve (by number) parts no faces: where it runs
// alone, or along lines only (a side drawn twice), the faces on its two
// sides are the same. Such a line belongs to no ring, and where it runs
// along other curves it tells nothing of the faces between them.
std::vector<bool> LooseLines(const RingPlane& plane, const std::vector<bool>& counts,
                             const std::vector<std::int32_t>& faceOf,
                             const std::vector<WallCurves>& curves,
                             const std::vector<bool>& straight) {
  std::vector<bool> loose = straight;
  const auto isStraight = [&straight](std::int32_t curve) {
    const auto c = static_cast<std::size_t>(curve);
    return c < straight.size() && straight[c];
  };
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    const WallCurves& on = curves[w];
    if (!counts[w] || on.count == 0 || on.more) continue;
    const auto lines = std::span(on.curves).first(on.count);
    if (!std::all_of(lines.begin(), lines.end(), isStraight)) continue;
    const Wall& wall = plane.walls[w];
    if (faceOf[static_cast<std::size_t>(wall.leftFace)] !=
        faceOf[static_cast<std::size_t>(wall.rightFace)]) {
      for (const std::int32_t curve : lines) loose[static_cast<std::size_t>(curve)] = false;
    }
  }
  return loose;
}

// The curves along each wall without the loose lines; walls with more
// curves than are known keep them all.
std::vector<WallCurves> WithoutLoose(const std::vector<WallCurves>& curves,
                                     const std::vector<bool>& loose) {
  std::vector<WallCurves> kept(curves.size());
  for (std::size_t w = 0; w < curves.size(); ++w) {
    const WallCurves& on = curves[w];
    if (on.more) {
      kept[w] = on;
      continue;
    }
    for (std::size_t k = 0; k < on.count; ++k) {
      const auto curve = static_cast<std::size_t>(on.curves[k]);
      if (curve >= loose.size() || !loose[curve]) kept[w].Add(on.curves[k]);
    }
  }
  return kept;
}

RingPlane RingPlaneOf(const OpenedPlane& plane) {
  return {plane.vertices, plane.walls, plane.aroundStart, plane.around};
}

// Side 2w runs along wall w from its fromVertex, the wall's left face on
// its left; side 2w + 1 runs back.
std::int32_t SideFrom(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.fromVertex : w.toVertex;
}

std::int32_t SideTo(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.toVertex : w.fromVertex;
}

// The plane face on a side's left, and on its right.
std::int32_t LeftOf(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.leftFace : w.rightFace;
}

std::int32_t RightOf(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.rightFace : w.leftFace;
}

double DistanceToWall(const Vec2& p, const Vec2& a, const Vec2& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  // A square root, rounded alike on every platform (hypot is not).
  const double ex = a.x + t * dx - p.x;
  const double ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

bool Disjoint(const WallCurves& a, const WallCurves& b) {
  return std::none_of(a.curves.begin(), a.curves.begin() + static_cast<std::ptrdiff_t>(a.count),
                      [&](std::int32_t curve) { return b.Has(curve); });
}

bool SharesAny(const WallCurves& a, const WallCurves& b) { return a.more || !Disjoint(a, b); }

// A face pinched between two groups of curves that meet at both its ends
// (a lens): its boundary runs along the one group from one meeting vertex
// to the other and back along the other group, never farther from the
// other side than the width given. Curves that touch, drawn as chords a
// rounding apart, meet, part and meet again near the point of touch, and
// leave such faces along it. The sides of its boundary, face on their
// left, from one meeting vertex: first along the kept curves, then along
// the dropped ones.
struct Lens {
  std::int32_t face = 0;
  std::vector<std::size_t> kept;
  std::vector<std::size_t> dropped;
  WallCurves keptCurves;
  WallCurves droppedCurves;
};

// How many numbers the faces belong to.
std::size_t FaceCount(const std::vector<std::int32_t>& faceOf) {
  return faceOf.empty()
             ? 0
             : static_cast<std::size_t>(*std::max_element(faceOf.begin(), faceOf.end())) + 1;
}

class LensFinder {
 public:
  LensFinder(const RingPlane& plane, const std::vector<bool>& counts,
             const std::vector<std::int32_t>& faceOf, const std::vector<WallCurves>& curves,
             const std::vector<bool>& straight, double width)
      : plane_(plane),
        counts_(counts),
        faceOf_(faceOf),
        curves_(curves),
        straight_(straight),
        width_(width),
        counted_(CountedAround(plane, counts)),
        place_(2 * plane.walls.size(), 0),
        sidesOf_(FaceCount(faceOf), 0) {
    for (std::size_t v = 0; v + 1 < counted_.start.size(); ++v) {
      for (std::size_t k = counted_.start[v]; k < counted_.start[v + 1]; ++k) {
        const auto wall = static_cast<std::size_t>(counted_.walls[k]);
        // The place of the side arriving at v along this wall.
        const bool from = plane.walls[wall].fromVertex == static_cast<std::int32_t>(v);
        place_[2 * wall + (from ? 1 : 0)] = k - counted_.start[v];
      }
    }
    for (std::size_t side = 0; side < place_.size(); ++side) {
      if (counts_[side / 2]) ++sidesOf_[Class(LeftOf(plane_, side))];
    }
  }

  // The lenses of the plane, none of two sharing a wall or a vertex.
  std::vector<Lens> Find() const {
    std::vector<Lens> lenses;
    std::vector<bool> seen(place_.size(), false);
    std::vector<bool> taken(plane_.vertices.size(), false);
    std::vector<std::size_t> ring;
    for (std::size_t first = 0; first < place_.size(); ++first) {
      if (seen[first] || !counts_[first / 2]) continue;
      ring.clear();
      for (std::size_t side = first; !seen[side]; side = Next(side)) {
        seen[side] = true;
        ring.push_back(side);
      }
      std::optional<Lens> lens = LensOf(ring);
      if (!lens) continue;
      const auto free = [&](std::size_t side) {
        return !taken[static_cast<std::size_t>(SideFrom(plane_, side))];
      };
      if (!std::all_of(ring.begin(), ring.end(), free)) continue;
      for (const std::size_t side : ring) {
        taken[static_cast<std::size_t>(SideFrom(plane_, side))] = true;
      }
      lenses.push_back(std::move(*lens));
    }
    return lenses;
  }

 private:
  std::size_t Class(std::int32_t face) const {
    return static_cast<std::size_t>(faceOf_[static_cast<std::size_t>(face)]);
  }

  // The side after `side` around the face on its left.
  std::size_t Next(std::size_t side) const {
    const auto v = static_cast<std::size_t>(SideTo(plane_, side));
    const std::size_t first = counted_.start[v];
    const std::size_t n = counted_.start[v + 1] - first;
    const auto wall = static_cast<std::size_t>(counted_.walls[first + (place_[side] + n - 1) % n]);
    return 2 * wall + (plane_.walls[wall].fromVertex == static_cast<std::int32_t>(v) ? 0 : 1);
  }

  std::size_t Degree(std::int32_t v) const {
    const auto vertex = static_cast<std::size_t>(v);
    return counted_.start[vertex + 1] - counted_.start[vertex];
  }

  const WallCurves& CurvesOf(std::size_t side) const { return curves_[side / 2]; }

  bool Straight(const WallCurves& c) const {
    return std::all_of(c.curves.begin(), c.curves.begin() + static_cast<std::ptrdiff_t>(c.count),
                       [this](std::int32_t curve) {
                         const auto k = static_cast<std::size_t>(curve);
                         return k < straight_.size() && straight_[k];
                       });
  }

  // Whether every vertex of `from` lies within the width of `to`.
  bool Near(const std::vector<std::size_t>& from, const std::vector<std::size_t>& to) const {
    for (const std::size_t side : from) {
      const Vec2& p = plane_.vertices[static_cast<std::size_t>(SideTo(plane_, side))];
      bool near = false;
      for (const std::size_t other : to) {
        if (DistanceToWall(p, plane_.vertices[static_cast<std::size_t>(SideFrom(plane_, other))],
                           plane_.vertices[static_cast<std::size_t>(SideTo(plane_, other))]) <=
            width_) {
          near = true;
          break;
        }
      }
      if (!near) return false;
    }
    return true;
  }

  // Whether some curve of each of the two walls goes on at v along another
  // wall: the curves meet there on their way, not at their ends.
  bool GoOn(std::int32_t v, std::size_t one, std::size_t two) const {
    const auto vertex = static_cast<std::size_t>(v);
    const auto along = [&](std::size_t wall) {
      for (std::size_t k = counted_.start[vertex]; k < counted_.start[vertex + 1]; ++k) {
        const auto other = static_cast<std::size_t>(counted_.walls[k]);
        if (other != one && other != two && SharesAny(curves_[other], curves_[wall])) return true;
      }
      return false;
    };
    return along(one) && along(two);
  }

  // Whether the path's inner vertices have no other counted walls.
  bool Bare(const std::vector<std::size_t>& path) const {
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
      if (Degree(SideTo(plane_, path[k])) != 2) return false;
    }
    return true;
  }

  // Whether the walls of the ring from `first` on (`count` of them) carry
  // curves, none of them those of `curves`, and some curve all alike.
  bool OtherSide(const std::vector<std::size_t>& ring, std::size_t first, std::size_t count,
                 const WallCurves& curves, WallCurves& common) const {
    for (std::size_t k = 0; k < count; ++k) {
      const WallCurves& on = CurvesOf(ring[(first + k) % ring.size()]);
      if (on.count == 0 || on.more || !Disjoint(on, curves)) return false;
      if (k == 0) {
        common = on;
        continue;
      }
      WallCurves both;
      for (std::size_t m = 0; m < common.count; ++m) {
        if (on.Has(common.curves[m])) both.Add(common.curves[m]);
      }
      common = both;
    }
    return common.count > 0;
  }

  std::optional<Lens> LensOf(const std::vector<std::size_t>& ring) const {
    const std::size_t n = ring.size();
    if (n < 3) return std::nullopt;
    // The runs of walls along the same curves.
    std::vector<std::size_t> runs;
    for (std::size_t k = 0; k < n; ++k) {
      if (!(CurvesOf(ring[(k + n - 1) % n]) == CurvesOf(ring[k]))) runs.push_back(k);
    }
    if (runs.size() < 2) return std::nullopt;
    // A run whose curves no other wall carries, the other walls all along
    // some curve: the one side and the other. Of two runs, either.
    std::vector<std::pair<std::size_t, std::size_t>> sides;
    WallCurves common;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const std::size_t first = runs[r];
      const std::size_t count = (runs[(r + 1) % runs.size()] + n - first) % n;
      const WallCurves& curves = CurvesOf(ring[first]);
      if (curves.count == 0 || curves.more) continue;
      if (OtherSide(ring, first + count, n - count, curves, common)) {
        sides.emplace_back(first, count);
      }
    }
    if (sides.empty() || (runs.size() > 2 && sides.size() > 1)) return std::nullopt;
    const auto path = [&](std::size_t first, std::size_t count) {
      std::vector<std::size_t> walls;
      for (std::size_t k = 0; k < count; ++k) walls.push_back(ring[(first + k) % n]);
      return walls;
    };
    std::vector<std::size_t> one = path(sides.front().first, sides.front().second);
    std::vector<std::size_t> two = path(sides.front().first + sides.front().second,
                                        n - sides.front().second);
    const WallCurves& first = CurvesOf(one.front());
    if (Straight(first) && std::all_of(two.begin(), two.end(), [&](std::size_t side) {
          return Straight(CurvesOf(side));
        })) {
      return std::nullopt;
    }
    // One bounded face, this ring its whole boundary, a simple ring.
    const std::size_t face = Class(LeftOf(plane_, ring.front()));
    if (sidesOf_[face] != n) return std::nullopt;
    std::vector<std::int32_t> vertices;
    double area = 0.0;
    for (const std::size_t side : ring) {
      vertices.push_back(SideFrom(plane_, side));
      const Vec2& a = plane_.vertices[static_cast<std::size_t>(SideFrom(plane_, side))];
      const Vec2& b = plane_.vertices[static_cast<std::size_t>(SideTo(plane_, side))];
      area += a.x * b.y - a.y * b.x;
    }
    std::sort(vertices.begin(), vertices.end());
    if (!(area > 0.0) || std::adjacent_find(vertices.begin(), vertices.end()) != vertices.end()) {
      return std::nullopt;
    }
    if (!GoOn(SideFrom(plane_, one.front()), one.front() / 2, two.back() / 2) ||
        !GoOn(SideTo(plane_, one.back()), one.back() / 2, two.front() / 2) || !Near(one, two) ||
        !Near(two, one)) {
      return std::nullopt;
    }
    // The curves of a side along one set of curves whose inner vertices
    // hold nothing else are dropped; of two such, those of the higher
    // curves.
    const bool oneBare = Bare(one);
    const bool twoBare = sides.size() == 2 && Bare(two);
    if (!oneBare && !twoBare) return std::nullopt;
    Lens lens;
    lens.face = static_cast<std::int32_t>(face);
    const bool keepOne = !oneBare || (twoBare && first.curves[0] < CurvesOf(two.front()).curves[0]);
    lens.kept = keepOne ? std::move(one) : std::move(two);
    lens.dropped = keepOne ? std::move(two) : std::move(one);
    lens.droppedCurves = CurvesOf(lens.dropped.front());
    // The curves all kept walls carry.
    lens.keptCurves = CurvesOf(lens.kept.front());
    for (const std::size_t side : lens.kept) {
      WallCurves both;
      for (std::size_t m = 0; m < lens.keptCurves.count; ++m) {
        if (CurvesOf(side).Has(lens.keptCurves.curves[m])) both.Add(lens.keptCurves.curves[m]);
      }
      lens.keptCurves = both;
    }
    return lens;
  }

  const RingPlane& plane_;
  const std::vector<bool>& counts_;
  const std::vector<std::int32_t>& faceOf_;
  const std::vector<WallCurves>& curves_;
  const std::vector<bool>& straight_;
  double width_;
  Counted counted_;
  std::vector<std::size_t> place_;
  std::vector<std::size_t> sidesOf_;
};

// A plane whose lenses were closed: each lens's dropped walls no longer
// count, and its kept walls carry the dropped curves too, with the face
// beyond the dropped walls where the lens was. Each closed lens's face
// takes the fill of the face `fillOf` names.
struct Closed {
  OpenedPlane plane;
  std::vector<WallCurves> curves;
  std::vector<std::pair<std::int32_t, std::int32_t>> fillOf;
};

void CloseLens(const Lens& lens, Closed& closed) {
  OpenedPlane& plane = closed.plane;
  const RingPlane ring = RingPlaneOf(plane);
  const std::int32_t beyond = RightOf(ring, lens.dropped.front());
  for (const std::size_t side : lens.dropped) plane.counts[side / 2] = false;
  for (const std::size_t side : lens.kept) {
    Wall& wall = plane.walls[side / 2];
    (side % 2 == 0 ? wall.leftFace : wall.rightFace) = beyond;
    for (std::size_t k = 0; k < lens.droppedCurves.count; ++k) {
      closed.curves[side / 2].Add(lens.droppedCurves.curves[k]);
    }
  }
}

// The face between the lens's two groups of curves beyond one of its
// meeting vertices, where they part, in the plane with the lens closed:
// walked from `at` through v along the walls of both groups, the dropped
// curves on the walk's right or left. None where they do not part side by
// side.
std::optional<std::int32_t> FaceBeyond(const Lens& lens, const RingPlane& plane,
                                       const Counted& counted,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<std::int32_t>& faceOf, std::int32_t at,
                                       std::int32_t v, bool droppedRight) {
  WallCurves both = lens.keptCurves;
  for (std::size_t k = 0; k < lens.droppedCurves.count; ++k) both.Add(lens.droppedCurves.curves[k]);
  const auto all = [&](const WallCurves& c) {
    return !c.more && std::all_of(both.curves.begin(),
                                  both.curves.begin() + static_cast<std::ptrdiff_t>(both.count),
                                  [&](std::int32_t curve) { return c.Has(curve); });
  };
  // Counter-clockwise from the wall the walk came along come the walls on
  // its right, then those on its left.
  const WallCurves& right = droppedRight ? lens.droppedCurves : lens.keptCurves;
  const WallCurves& left = droppedRight ? lens.keptCurves : lens.droppedCurves;
  for (std::size_t step = 0; step < plane.walls.size(); ++step) {
    const auto vertex = static_cast<std::size_t>(v);
    const std::size_t first = counted.start[vertex];
    const std::size_t n = counted.start[vertex + 1] - first;
    std::int32_t next = NO_WALL;
    bool parts = false;
    bool twice = false;
    for (std::size_t k = first; k < first + n; ++k) {
      const std::int32_t wall = counted.walls[k];
      if (wall == at) continue;
      const WallCurves& c = curves[static_cast<std::size_t>(wall)];
      if (all(c)) {
        twice = twice || next != NO_WALL;
        next = wall;
      } else if (SharesAny(c, both)) {
        parts = true;
      }
    }
    if (next != NO_WALL && !twice && !parts) {
      at = next;
      v = OtherEnd(plane.walls[static_cast<std::size_t>(at)], v);
      continue;
    }
    if (next != NO_WALL || !parts) return std::nullopt;
    std::size_t place = 0;
    while (counted.walls[first + place] != at) ++place;
    bool onRight = false;
    for (std::size_t k = 1; k < n; ++k) {
      const std::int32_t wall = counted.walls[first + (place + k) % n];
      const WallCurves& c = curves[static_cast<std::size_t>(wall)];
      if (SharesAny(c, left)) {
        if (!onRight) return std::nullopt;
        const Wall& w = plane.walls[static_cast<std::size_t>(wall)];
        const std::int32_t before = w.fromVertex == v ? w.rightFace : w.leftFace;
        return faceOf[static_cast<std::size_t>(before)];
      }
      onRight = SharesAny(c, right);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// The face between the lens's two groups of curves where they part beyond
// its first meeting vertex, or else beyond its second.
std::optional<std::int32_t> FaceBeyond(const Lens& lens, const RingPlane& plane,
                                       const Counted& counted,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<std::int32_t>& faceOf) {
  // Walked back along the kept walls, the dropped curves lie on the right.
  const std::size_t first = lens.kept.front();
  const std::size_t last = lens.kept.back();
  std::optional<std::int32_t> beyond =
      FaceBeyond(lens, plane, counted, curves, faceOf, static_cast<std::int32_t>(first / 2),
                 SideFrom(plane, first), true);
  if (!beyond) {
    beyond = FaceBeyond(lens, plane, counted, curves, faceOf, static_cast<std::int32_t>(last / 2),
                        SideTo(plane, last), false);
  }
  return beyond;
}

// Closes the lenses of the plane, pass after pass (a lens between curves
// that a closed lens joined is found in the next); none when there are
// none.
std::optional<Closed> CloseLenses(const RingPlane& ring, const std::vector<bool>& counts,
                                  const std::vector<std::int32_t>& faceOf,
                                  const std::vector<WallCurves>& curves,
                                  const std::vector<bool>& straight, double width) {
  std::optional<Closed> closed;
  for (;;) {
    const RingPlane now = closed ? RingPlaneOf(closed->plane) : ring;
    const std::vector<Lens> lenses =
        LensFinder(now, closed ? closed->plane.counts : counts, faceOf,
                   closed ? closed->curves : curves, straight, width)
            .Find();
    if (lenses.empty()) return closed;
    if (!closed) {
      closed = Closed{
          {ring.vertices, ring.walls, ring.aroundStart, ring.around, counts, {}}, curves, {}};
    }
    for (const Lens& lens : lenses) CloseLens(lens, *closed);
    const RingPlane shut = RingPlaneOf(closed->plane);
    const Counted counted = CountedAround(shut, closed->plane.counts);
    for (const Lens& lens : lenses) {
      const std::optional<std::int32_t> beyond =
          FaceBeyond(lens, shut, counted, closed->curves, faceOf);
      if (beyond && *beyond != lens.face) closed->fillOf.emplace_back(lens.face, *beyond);
    }
  }
}

}  // namespace

void WallCurves::Add(std::int32_t curve) {
  if (Has(curve)) return;
  if (count == MAX_PINCHED) {
    more = true;
    return;
  }
  curves[count++] = curve;
  std::sort(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count));
}

bool WallCurves::operator==(const WallCurves& other) const {
  return count == other.count && more == other.more &&
         std::equal(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count),
                    other.curves.begin());
}

bool WallCurves::Has(std::int32_t curve) const {
  return std::find(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count), curve) !=
         curves.begin() + static_cast<std::ptrdiff_t>(count);
}

namespace {

// Whether the walls carry two curves or more in all: lenses and pinches lie
// between different curves, so a figure of one curve (a circle alone) has
// none.
bool TwoCurvesOrMore(const std::vector<WallCurves>& curves) {
  std::int32_t one = NO_CURVE;
  for (const WallCurves& on : curves) {
    if (on.more || on.count > 1) return true;
    if (on.count == 1 && on.curves[0] != one) {
      if (one != NO_CURVE) return true;
      one = on.curves[0];
    }
  }
  return false;
}

}  // namespace

std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<bool>& straight, double joinDistance) {
  if (!TwoCurvesOrMore(curves)) return std::nullopt;
  const RingPlane ring = RingPlaneOf(plane);
  std::optional<Closed> closed =
      CloseLenses(ring, counts, faceOf, curves, straight, FACE_LENS_WIDTH_FACTOR * joinDistance);
  const RingPlane start = closed ? RingPlaneOf(closed->plane) : ring;
  const std::vector<bool>& startCounts = closed ? closed->plane.counts : counts;
  const std::vector<WallCurves>& startCurves = closed ? closed->curves : curves;
  const std::vector<WallCurves> kept = WithoutLoose(
      startCurves, LooseLines(start, startCounts, faceOf, startCurves, straight));
  std::optional<Opening> opened = OpenOnce(start, startCounts, faceOf, kept, straight);
  if (!opened) {
    if (!closed) return std::nullopt;
    opened = Opening{std::move(closed->plane), kept};
  }
  // Curves that ran on together where another parted from them are a chain
  // of their own now. Each pass leaves fewer curves together along walls.
  while (std::optional<Opening> next = OpenOnce(RingPlaneOf(opened->plane), opened->plane.counts,
                                                faceOf, opened->curves, straight)) {
    opened = std::move(next);
  }
  if (closed) opened->plane.fillOf = std::move(closed->fillOf);
  return std::move(opened->plane);
}

}  // namespace kanvo4::faces
