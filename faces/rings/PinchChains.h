#pragma once

// Finding the chains of walls that curves touching share, and how their
// curves part at a chain's two ends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "faces/rings/PinchWalls.h"

namespace kanvo4::faces::pinch {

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
inline std::size_t Covered(const std::vector<std::int32_t>& walls, const std::vector<WallCurves>& curves) {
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
      // Cases 1 to 3 in Pinches.h: every curve goes on.
      parting.before.assign(walls.begin(), begin);
      parting.after.assign(stop, walls.end());
    } else if (covered + 1 == along.count && walls.size() == going.size() + 1) {
      // Case 4: one curve ends, and goes on as the one other wall.
      going = walls;
    } else if (beyond == nullptr || (covered == 0 && !going.empty()) ||  // case 5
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
      // point of touch: case 6).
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

}  // namespace kanvo4::faces::pinch
