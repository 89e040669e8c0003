#include "faces/rings/OpenChains.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "faces/rings/PinchBundles.h"
#include "faces/rings/PinchChains.h"

namespace kanvo4::faces::pinch {

namespace {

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

// The leftmost bundle keeps the chain's walls and vertices; each other
// bundle gets copies of both, with the faces between the bundles on their
// sides, and the bundle's curves along them. Other walls at the chain's
// inner vertices stay with the leftmost bundle when on the walk's left, and
// go with the rightmost when on its right.
void Open(const RingPlane& plane, const Chain& chain, const Parting& start, const Parting& end,
          const std::vector<Bundle>& bundles, OpenedChains& opening, NewAround& around) {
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

// Whether a wall that counts, of none of its curves, meets the chain: at
// one of its ends or inner vertices.
bool Met(const RingPlane& plane, const Chain& chain, const Parting& start, const Parting& end,
         const std::vector<bool>& counts) {
  const auto anyCounts = [&counts](const std::vector<std::int32_t>& walls) {
    return std::any_of(walls.begin(), walls.end(),
                       [&counts](std::int32_t wall) { return counts[static_cast<std::size_t>(wall)]; });
  };
  if (anyCounts(start.before) || anyCounts(start.after) || anyCounts(end.before) ||
      anyCounts(end.after)) {
    return true;
  }
  for (std::size_t k = 1; k + 1 < chain.vertices.size(); ++k) {
    const Beside beside = WallsBeside(plane, chain.vertices[k], chain.walls[k - 1], chain.walls[k]);
    if (anyCounts(beside.left) || anyCounts(beside.right)) return true;
  }
  return false;
}

}  // namespace

std::optional<OpenedChains> OpenOnce(const RingPlane& plane, const std::vector<bool>& counts,
                                const std::vector<std::int32_t>& faceOf,
                                const std::vector<WallCurves>& curves,
                                const std::vector<bool>& straight) {
  const Opener opener(plane, counts, curves, straight);
  std::vector<bool> seen(plane.walls.size(), false);
  OpenedChains opening{{plane.vertices, plane.walls, {}, {}, counts, {}, {}}, curves};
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
      // Case 9 in Pinches.h: a line across the chain parts from it on one
      // side at the one end and on the other at the other: it crosses the
      // others at a point of the chain, and its ends there stand for that
      // point. The others run on along the chain without it.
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
    // Cases 7 and 8: curves touching along the chain share a copy, or a
    // twin of its start.
    const std::vector<Bundle> bundles =
        ApartAlong(*start, *end, parted, faceOf, Met(plane, *chain, *start, *end, counts));
    if (bundles.size() < 2) continue;
    Open(plane, *chain, *start, *end, bundles, opening, around);
    any = true;
  }
  if (!any) return std::nullopt;
  around.Fill(plane, opening.plane);
  return opening;
}

}  // namespace kanvo4::faces::pinch
