#include "faces/rings/Lenses.h"

#include <cmath>
#include <optional>

#include "faces/rings/PinchChains.h"

namespace kanvo4::faces::pinch {

namespace {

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

}  // namespace

// Case 11 in Pinches.h.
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
          {ring.vertices, ring.walls, ring.aroundStart, ring.around, counts, {}, {}}, curves, {}};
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

}  // namespace kanvo4::faces::pinch
