#include "faces/rings/RingParity.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

#include "faces/rings/SplitTouches.h"

namespace kanvo4::faces {

namespace {

constexpr std::int64_t NOT_ON_PATH = -1;

// Side 2w runs along wall w from its fromVertex, the wall's left face on
// its left; side 2w + 1 runs back, the right face on its left.
struct Sides {
  const RingPlane& plane;
  const std::vector<std::uint8_t>& inRing;

  std::int32_t From(std::size_t side) const {
    const Wall& w = plane.walls[side / 2];
    return side % 2 == 0 ? w.fromVertex : w.toVertex;
  }
  std::int32_t To(std::size_t side) const {
    const Wall& w = plane.walls[side / 2];
    return side % 2 == 0 ? w.toVertex : w.fromVertex;
  }
};

// The ring walls around each vertex, counter-clockwise, and where each wall
// stands in its two ends' lists.
struct RingAround {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> walls;
  std::vector<std::size_t> placeAtFrom;
  std::vector<std::size_t> placeAtTo;
};

RingAround RingWallsAround(const RingPlane& plane, const std::vector<std::uint8_t>& inRing) {
  RingAround ring;
  const std::size_t vertices = plane.vertices.size();
  ring.start.assign(vertices + 1, 0);
  ring.placeAtFrom.assign(plane.walls.size(), 0);
  ring.placeAtTo.assign(plane.walls.size(), 0);
  for (std::size_t v = 0; v < vertices; ++v) {
    for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
      const auto wall = static_cast<std::size_t>(plane.around[k]);
      if (inRing[wall] == 0) {
        continue;
      }
      const std::size_t place = ring.walls.size() - ring.start[v];
      if (plane.walls[wall].fromVertex == static_cast<std::int32_t>(v)) {
        ring.placeAtFrom[wall] = place;
      } else {
        ring.placeAtTo[wall] = place;
      }
      ring.walls.push_back(plane.around[k]);
    }
    ring.start[v + 1] = ring.walls.size();
  }
  return ring;
}

// The side that follows `side` around the face on its left: at its end, the
// first ring wall clockwise from the one it came along.
std::vector<std::size_t> NextSides(const Sides& sides, const RingAround& ring) {
  std::vector<std::size_t> next(2 * sides.plane.walls.size(), 0);
  for (std::size_t side = 0; side < next.size(); ++side) {
    if (sides.inRing[side / 2] == 0) {
      continue;
    }
    const auto v = static_cast<std::size_t>(sides.To(side));
    const std::size_t count = ring.start[v + 1] - ring.start[v];
    const std::size_t place = side % 2 == 0 ? ring.placeAtTo[side / 2] : ring.placeAtFrom[side / 2];
    const std::size_t before = (place + count - 1) % count;
    const auto wall = static_cast<std::size_t>(ring.walls[ring.start[v] + before]);
    const bool forward = sides.plane.walls[wall].fromVertex == static_cast<std::int32_t>(v);
    next[side] = 2 * wall + (forward ? 0 : 1);
  }
  return next;
}


// Twice the area the ring encloses, counter-clockwise positive, measured
// from `origin`.
double RingArea(const Sides& sides, const std::vector<std::size_t>& ring, const Vec2& origin) {
  const std::vector<Vec2>& at = sides.plane.vertices;
  double area = 0.0;
  for (const std::size_t side : ring) {
    const Vec2& a = at[static_cast<std::size_t>(sides.From(side))];
    const Vec2& b = at[static_cast<std::size_t>(sides.To(side))];
    area += (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
  }
  return area;
}

// A simple ring turns counter-clockwise when it turns left at its least
// corner: both neighbours lie beyond it, so they cannot lie in line with it.
// Where curves running together were parted, the ring may run along their
// copies, which lie on one another, out and back (the face between them
// reaches into the gap of no width between the copies): where it passes its
// least corner twice, or turns there in line, its area tells.
bool CounterClockwise(const Sides& sides, const std::vector<std::size_t>& ring) {
  const std::vector<Vec2>& at = sides.plane.vertices;
  std::size_t least = 0;
  std::size_t twice = 0;
  for (std::size_t k = 1; k < ring.size(); ++k) {
    const Vec2& here = at[static_cast<std::size_t>(sides.From(ring[k]))];
    const Vec2& best = at[static_cast<std::size_t>(sides.From(ring[least]))];
    if (LessXThenY(here, best)) {
      least = k;
      twice = 0;
    } else if (here.x == best.x && here.y == best.y) {
      ++twice;
    }
  }
  const std::size_t before = ring[(least + ring.size() - 1) % ring.size()];
  const std::size_t after = ring[least];
  const Vec2& corner = at[static_cast<std::size_t>(sides.From(after))];
  const int turn = Orientation(at[static_cast<std::size_t>(sides.From(before))], corner,
                               at[static_cast<std::size_t>(sides.To(after))]);
  return turn == 0 || twice > 0 ? RingArea(sides, ring, corner) > 0.0 : turn > 0;
}

// Follows every face's boundary and splits it into simple rings where it
// passes a vertex twice; gives each side whether its ring is
// counter-clockwise, that is whether it is its face's outer ring.
std::vector<bool> OuterSides(const Sides& sides, const std::vector<std::size_t>& next) {
  std::vector<bool> outer(next.size(), false);
  std::vector<std::uint8_t> seen(next.size(), 0);
  std::vector<std::int64_t> onPath(sides.plane.vertices.size(), NOT_ON_PATH);
  std::vector<std::int32_t> pathVertices;
  std::vector<std::size_t> pathSides;
  std::vector<std::size_t> ring;
  for (std::size_t first = 0; first < next.size(); ++first) {
    if (seen[first] != 0 || sides.inRing[first / 2] == 0) {
      continue;
    }
    pathVertices.assign(1, sides.From(first));
    onPath[static_cast<std::size_t>(pathVertices[0])] = 0;
    for (std::size_t side = first; seen[side] == 0; side = next[side]) {
      seen[side] = 1;
      pathSides.push_back(side);
      const auto to = static_cast<std::size_t>(sides.To(side));
      if (onPath[to] == NOT_ON_PATH) {
        onPath[to] = static_cast<std::int64_t>(pathVertices.size());
        pathVertices.push_back(sides.To(side));
        continue;
      }
      // Back at a vertex of the path: the sides since it make a simple ring.
      const auto from = static_cast<std::size_t>(onPath[to]);
      ring.assign(pathSides.begin() + static_cast<std::ptrdiff_t>(from), pathSides.end());
      const bool counterClockwise = CounterClockwise(sides, ring);
      for (const std::size_t s : ring) {
        outer[s] = counterClockwise;
      }
      pathSides.resize(from);
      for (std::size_t k = from + 1; k < pathVertices.size(); ++k) {
        onPath[static_cast<std::size_t>(pathVertices[k])] = NOT_ON_PATH;
      }
      pathVertices.resize(from + 1);
    }
    onPath[static_cast<std::size_t>(pathVertices[0])] = NOT_ON_PATH;
  }
  return outer;
}

// The walls whose two sides lie on one boundary, once touches are split (a
// leader into a hole that also touches its outline) have the same face on
// both sides: they leave the rings. True when any did.
bool DropBridges(const std::vector<std::size_t>& next, std::vector<std::uint8_t>& inRing) {
  constexpr std::size_t NO_WALK = static_cast<std::size_t>(-1);
  std::vector<std::size_t> walk(next.size(), NO_WALK);
  std::size_t walks = 0;
  for (std::size_t first = 0; first < next.size(); ++first) {
    if (inRing[first / 2] == 0 || walk[first] != NO_WALK) continue;
    for (std::size_t side = first; walk[side] == NO_WALK; side = next[side]) walk[side] = walks;
    ++walks;
  }
  bool any = false;
  for (std::size_t k = 0; k < inRing.size(); ++k) {
    if (inRing[k] != 0 && walk[2 * k] == walk[2 * k + 1]) {
      inRing[k] = 0;
      any = true;
    }
  }
  return any;
}

// Breadth first from the unbounded face across the walls `between` faces:
// the fill flips across a ring wall when just one of its sides is a face's
// outer ring.
std::vector<bool> Parity(const RingPlane& plane, const std::vector<std::uint8_t>& between,
                         const std::vector<std::uint8_t>& inRing, const std::vector<bool>& outer,
                         const std::vector<std::int32_t>& faceOf, std::int32_t faceCount) {
  const auto faces = static_cast<std::size_t>(faceCount);
  std::vector<std::size_t> start(faces + 1, 0);
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    if (between[k] != 0) {
      ++start[static_cast<std::size_t>(faceOf[static_cast<std::size_t>(plane.walls[k].leftFace)]) + 1];
      ++start[static_cast<std::size_t>(faceOf[static_cast<std::size_t>(plane.walls[k].rightFace)]) + 1];
    }
  }
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::pair<std::size_t, bool>> across(start.back());
  std::vector<std::size_t> place(start.begin(), start.end() - 1);
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    if (between[k] == 0) {
      continue;
    }
    const auto left = static_cast<std::size_t>(faceOf[static_cast<std::size_t>(plane.walls[k].leftFace)]);
    const auto right = static_cast<std::size_t>(faceOf[static_cast<std::size_t>(plane.walls[k].rightFace)]);
    const bool flips = inRing[k] != 0 && outer[2 * k] != outer[2 * k + 1];
    across[place[left]++] = {right, flips};
    across[place[right]++] = {left, flips};
  }
  std::vector<bool> filled(faces, false);
  std::vector<bool> reached(faces, false);
  std::vector<std::size_t> queue{0};
  reached[0] = true;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t f = queue[head];
    for (std::size_t k = start[f]; k < start[f + 1]; ++k) {
      const auto [g, flips] = across[k];
      if (!reached[g]) {
        reached[g] = true;
        filled[g] = filled[f] != flips;
        queue.push_back(g);
      }
    }
  }
  return filled;
}

}  // namespace

std::vector<bool> FilledByRings(const RingPlane& plane, const std::vector<bool>& counts,
                                const std::vector<std::int32_t>& faceOf, std::int32_t faceCount,
                                const TouchCurves* touches) {
  std::vector<std::uint8_t> inRing(plane.walls.size(), 0);
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    const Wall& w = plane.walls[k];
    const bool apart = faceOf[static_cast<std::size_t>(w.leftFace)] !=
                       faceOf[static_cast<std::size_t>(w.rightFace)];
    inRing[k] = counts[k] && apart ? 1 : 0;
  }
  const std::vector<std::uint8_t> between = inRing;
  std::optional<SplitPlane> split;
  if (touches != nullptr) split = SplitTouches(plane, counts, inRing, *touches);
  const RingPlane ring = split ? split->Ring() : plane;
  const Sides sides{ring, inRing};
  std::vector<std::size_t> next = NextSides(sides, RingWallsAround(ring, inRing));
  if (split && DropBridges(next, inRing)) next = NextSides(sides, RingWallsAround(ring, inRing));
  return Parity(ring, between, inRing, OuterSides(sides, next), faceOf, faceCount);
}

std::vector<bool> FilledByRings(const Subdivision& plane) {
  std::vector<std::int32_t> faceOf(static_cast<std::size_t>(plane.faceCount));
  std::iota(faceOf.begin(), faceOf.end(), 0);
  return FilledByRings(RingPlaneOf(plane), std::vector<bool>(plane.walls.size(), true), faceOf,
                       plane.faceCount);
}

RingPlane RingPlaneOf(const Subdivision& plane) {
  return {plane.vertices, plane.walls, plane.aroundStart, plane.around};
}

}  // namespace kanvo4::faces
