#pragma once

// What the stages of opening pinches share: the counted walls around a
// vertex, a wall's sides (half-edges), and the curves along walls.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/rings/Pinches.h"
#include "faces/rings/RingParity.h"

namespace kanvo4::faces::pinch {

constexpr std::int32_t NO_WALL = -1;

// The counted walls around each vertex, counter-clockwise.
struct Counted {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> walls;
};

inline Counted CountedAround(const RingPlane& plane, const std::vector<bool>& counts) {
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

inline std::int32_t OtherEnd(const Wall& w, std::int32_t v) {
  return w.fromVertex == v ? w.toVertex : w.fromVertex;
}

inline bool Pinched(const WallCurves& c) { return c.count >= 2 && !c.more; }

// Whether every curve of `part` is one of `whole`'s.
inline bool Within(const WallCurves& part, const WallCurves& whole) {
  return !part.more && std::all_of(part.curves.begin(),
                                   part.curves.begin() + static_cast<std::ptrdiff_t>(part.count),
                                   [&](std::int32_t curve) { return whole.Has(curve); });
}

inline RingPlane RingPlaneOf(const OpenedPlane& plane) {
  return {plane.vertices, plane.walls, plane.aroundStart, plane.around};
}

// Side 2w runs along wall w from its fromVertex, the wall's left face on
// its left; side 2w + 1 runs back.
inline std::int32_t SideFrom(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.fromVertex : w.toVertex;
}

inline std::int32_t SideTo(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.toVertex : w.fromVertex;
}

// The plane face on a side's left, and on its right.
inline std::int32_t LeftOf(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.leftFace : w.rightFace;
}

inline std::int32_t RightOf(const RingPlane& plane, std::size_t side) {
  const Wall& w = plane.walls[side / 2];
  return side % 2 == 0 ? w.rightFace : w.leftFace;
}

inline bool Disjoint(const WallCurves& a, const WallCurves& b) {
  return std::none_of(a.curves.begin(), a.curves.begin() + static_cast<std::ptrdiff_t>(a.count),
                      [&](std::int32_t curve) { return b.Has(curve); });
}

inline bool SharesAny(const WallCurves& a, const WallCurves& b) { return a.more || !Disjoint(a, b); }

// How many numbers the faces belong to.
inline std::size_t FaceCount(const std::vector<std::int32_t>& faceOf) {
  return faceOf.empty()
             ? 0
             : static_cast<std::size_t>(*std::max_element(faceOf.begin(), faceOf.end())) + 1;
}

}  // namespace kanvo4::faces::pinch
