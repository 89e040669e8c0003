#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/rings/RingPlane.h"
#include "faces/rings/SplitTouches.h"
#include "faces/rings/WallCurves.h"

namespace kanvo4::faces {

// Takes a plane, the walls that count (the others are passed through as if
// absent) and the face each of its faces belongs to once only those walls
// cut the plane (0 the unbounded one, `faceCount` in all).
// Gives, per such face, whether it is filled: each bounded face has one
// outer ring, the boundary around it split where it touches itself at a
// vertex, and walls with the same face on both sides (tails, stray lines,
// bridges from a ring to a hole) in no ring; a face is filled when an odd
// number of faces' outer rings enclose it. Linear in the walls, but for the
// exact orientation of each ring. Vertices may lie on one another (the
// copies of walls that pinches were opened into): a ring that passes its
// least corner twice, or turns there in line, is oriented by its area.
// Given the curves along each wall and the lines' ends, a touch joins nothing: rings follow
// their own curves through a vertex where curves touch (SplitTouches), and
// walls that then have one face on both sides leave the rings.
std::vector<bool> FilledByRings(const RingPlane& plane, const std::vector<bool>& counts,
                                const std::vector<std::int32_t>& faceOf, std::int32_t faceCount,
                                const TouchCurves* touches = nullptr);

// The same with every wall counting and the subdivision's own faces.
std::vector<bool> FilledByRings(const Subdivision& plane);

RingPlane RingPlaneOf(const Subdivision& plane);

}  // namespace kanvo4::faces
