#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/rings/RingPlane.h"
#include "faces/rings/WallCurves.h"

namespace kanvo4::faces {

// Curves that touch without crossing pass each other: a touch joins
// nothing. At a vertex the walls fall into groups that rings turn within:
//  - a curve with two walls there goes on through it (drawn through it, or
//    two pieces of one circle meeting): its two walls are a group;
//  - the walls where curves end (one wall of the curve there, or a wall of
//    no curve) are one group, as ends meeting join; where the number of
//    those that bound faces is odd (a line ending on another, a leader
//    ending on a circle) all walls there are one group;
//  - a wall in two groups (curves drawn along one another) joins them;
//  - groups that interleave around the vertex cross, and are one.
// One wall at a vertex: the curves along it, whether a line along it ends
// there (lines drawn along one another are one curve, but where one of
// them ends, as a plate's side ends at its corner, that end is an end),
// and whether it bounds faces: an end on a tail (a stray line drawn from
// a T) does not count towards the ends' number.
struct WallAtVertex {
  const WallCurves* curves;
  bool lineEnds = false;
  bool bounds = true;
};

// Takes the walls around one vertex, counter-clockwise. Gives each its
// group, numbered from 0 in the order they first appear.
std::vector<std::size_t> TouchGroups(const std::vector<WallAtVertex>& around);

// The curves along each wall, and per wall end (2w its fromVertex, 2w + 1
// its toVertex) whether a line ends there; walls past the end of
// `lineEnds` have none.
struct TouchCurves {
  const std::vector<WallCurves>& curves;
  const std::vector<std::uint8_t>& lineEnds;
};

// A ring plane whose touching vertices are split, one vertex per group
// (at the same place), so that each ring follows its own curve there.
struct SplitPlane {
  std::vector<Vec2> vertices;
  std::vector<Wall> walls;
  std::vector<std::size_t> aroundStart;
  std::vector<std::int32_t> around;

  RingPlane Ring() const { return {vertices, walls, aroundStart, around}; }
};

// Takes a plane, the walls that count, which of them are in rings and the
// curves along each wall with the lines' ends. The groups are those of the walls that count, a
// tail or a bridge among them: a line drawn on through a touch passes it
// whether or not it goes on to enclose anything. Gives the plane with
// every vertex of more than one group split, the ring walls around each
// new vertex in the order they had; the other walls end at the first copy
// of their vertices. None where no vertex is split.
std::optional<SplitPlane> SplitTouches(const RingPlane& plane, const std::vector<bool>& counts,
                                       const std::vector<std::uint8_t>& inRing,
                                       const TouchCurves& touches);

}  // namespace kanvo4::faces
