#include "faces/rings/Pinches.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

#include "faces/rings/RingParity.h"

namespace kanvo4::faces {

namespace {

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
  // line it touches) may go on as the one other wall there.
  std::optional<Parting> PartingAt(std::int32_t v, std::int32_t last) const {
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
    const std::size_t covered = Covered(going, curves_);
    if (covered == along.count) {
      parting.before.assign(walls.begin(), begin);
      parting.after.assign(stop, walls.end());
    } else if (covered + 1 == along.count && walls.size() == going.size() + 1) {
      going = walls;
    } else {
      return std::nullopt;
    }
    for (const std::int32_t wall : going) {
      const Wall& w = plane_.walls[static_cast<std::size_t>(wall)];
      parting.curves.push_back(curves_[static_cast<std::size_t>(wall)]);
      parting.walls.push_back(wall);
      parting.faces.push_back(w.fromVertex == v ? w.leftFace : w.rightFace);
    }
    // The one other wall stands for the chain's curve that ends here.
    const auto other = std::find_if(parting.curves.begin(), parting.curves.end(),
                                    [&](const WallCurves& on) { return !Within(on, along); });
    if (other != parting.curves.end()) {
      if (other->count != 1 || other->more) return std::nullopt;
      WallCurves rest;
      for (const WallCurves& on : parting.curves) {
        for (std::size_t k = 0; k < on.count; ++k) rest.Add(on.curves[k]);
      }
      for (std::size_t k = 0; k < along.count; ++k) {
        if (!rest.Has(along.curves[k])) other->curves[0] = along.curves[k];
      }
      if (Straight(other->curves[0])) return std::nullopt;
    }
    return parting;
  }

 private:
  static constexpr std::int32_t NO_WALL = -1;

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

// The bundles with each two neighbours whose faces between differ at the
// two ends made one: those curves touch somewhere along the chain, which
// parts those faces, and the chain stands for that point of touch as it is.
std::vector<Bundle> ApartAlong(const Parting& start, const Parting& end,
                               const std::vector<Bundle>& bundles,
                               const std::vector<std::int32_t>& faceOf) {
  std::vector<Bundle> apart{bundles.front()};
  for (std::size_t k = 1; k < bundles.size(); ++k) {
    // Between the last bundle and the next: after the start's last wall of
    // the one, and after the end's last wall of the other.
    Bundle& last = apart.back();
    const Bundle& next = bundles[k];
    if (faceOf[static_cast<std::size_t>(start.faces[last.startStop - 1])] ==
        faceOf[static_cast<std::size_t>(end.faces[next.endStop - 1])]) {
      apart.push_back(next);
      continue;
    }
    for (std::size_t m = 0; m < next.curves.count; ++m) last.curves.Add(next.curves.curves[m]);
    last.startStop = next.startStop;
    last.endFirst = next.endFirst;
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
  // copies[j][k]: bundle j's copy of chain wall k; twins[j][k]: of vertex k.
  std::vector<std::vector<std::int32_t>> copies(n, chain.walls);
  std::vector<std::vector<std::int32_t>> twins(n, chain.vertices);
  for (std::size_t j = 1; j < n; ++j) {
    for (std::size_t k = 0; k < twins[j].size(); ++k) {
      const std::size_t place = opened.vertices.size();
      opened.vertices.push_back(opened.vertices[static_cast<std::size_t>(twins[j][k])]);
      twins[j][k] = static_cast<std::int32_t>(place);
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
  // The face after bundle j's last wall going on at the start.
  const auto between = [&](std::size_t j) { return start.faces[bundles[j].startStop - 1]; };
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
    // The bundle's walls going on start at its twins of the ends.
    const Bundle& bundle = bundles[j];
    const auto startOn =
        startWalls.subspan(bundle.startFirst, bundle.startStop - bundle.startFirst);
    const auto endOn = endWalls.subspan(bundle.endFirst, bundle.endStop - bundle.endFirst);
    MoveEnds(startOn, chain.start, twins[j].front(), opened);
    MoveEnds(endOn, chain.end, twins[j].back(), opened);
    const std::span<const std::int32_t> first(&copies[j].front(), 1);
    const std::span<const std::int32_t> last(&copies[j].back(), 1);
    if (j == 0) {
      around.Set(twins[j].front(), Around({first, start.before, startOn}));
      around.Set(twins[j].back(), Around({endOn, end.after, last}));
    } else if (j + 1 == n) {
      around.Set(twins[j].front(), Around({startOn, start.after, first}));
      around.Set(twins[j].back(), Around({last, end.before, endOn}));
    } else {
      around.Set(twins[j].front(), Around({first, startOn}));
      around.Set(twins[j].back(), Around({last, endOn}));
    }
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
  Opening opening{{plane.vertices, plane.walls, {}, {}, counts}, curves};
  NewAround around(plane.vertices.size());
  bool any = false;
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    if (seen[w] || !counts[w] || !Pinched(curves[w]) || opener.AllStraight(curves[w])) continue;
    const std::optional<Chain> chain = opener.ChainThrough(static_cast<std::int32_t>(w), seen);
    if (!chain || around.Changed(chain->start) || around.Changed(chain->end)) continue;
    // Leaving the start, the curves go on counter-clockwise from the walk's
    // left to its right; arriving at the end, from its right to its left.
    const auto start = opener.PartingAt(chain->start, chain->walls.front());
    const auto end = opener.PartingAt(chain->end, chain->walls.back());
    if (!start || !end) continue;
    const std::vector<Bundle> parted = BundlesOf(*start, *end);
    if (parted.size() < 2) continue;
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
// alone, the faces on its two sides are the same. Such a line belongs to no
// ring, and where it runs along other curves it tells nothing of the faces
// between them.
std::vector<bool> LooseLines(const RingPlane& plane, const std::vector<bool>& counts,
                             const std::vector<std::int32_t>& faceOf,
                             const std::vector<WallCurves>& curves,
                             const std::vector<bool>& straight) {
  std::vector<bool> loose = straight;
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    const WallCurves& on = curves[w];
    if (!counts[w] || on.count != 1 || on.more) continue;
    const Wall& wall = plane.walls[w];
    const auto curve = static_cast<std::size_t>(on.curves[0]);
    if (curve < loose.size() && faceOf[static_cast<std::size_t>(wall.leftFace)] !=
                                    faceOf[static_cast<std::size_t>(wall.rightFace)]) {
      loose[curve] = false;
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

std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<bool>& straight) {
  const RingPlane ring = RingPlaneOf(plane);
  const std::vector<WallCurves> kept =
      WithoutLoose(curves, LooseLines(ring, counts, faceOf, curves, straight));
  std::optional<Opening> opened = OpenOnce(ring, counts, faceOf, kept, straight);
  if (!opened) return std::nullopt;
  // Curves that ran on together where another parted from them are a chain
  // of their own now. Each pass leaves fewer curves together along walls.
  while (std::optional<Opening> next = OpenOnce(RingPlaneOf(opened->plane), opened->plane.counts,
                                                faceOf, opened->curves, straight)) {
    opened = std::move(next);
  }
  return std::move(opened->plane);
}

}  // namespace kanvo4::faces
