#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "faces/plane/Tolerances.h"
#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

struct FaceFillResult {
  // "sc" records, by arc index, and their pieces with their fill codes.
  std::vector<std::string> arcRecords;
  std::vector<ArcRecord> arcs;
  // "sl" records, one line per triangle, in the order of `triangles`.
  std::string triangleRecords;
  // The filled triangles, counter-clockwise, each from its smallest corner.
  std::vector<std::array<Vec2, 3>> triangles;
};

// Takes the figure's edges in reading order (lines, and the chords of arc
// pieces, whose arcIndex names their piece in `arcs`) and the arc pieces.
// Gives the fill of every area the edges enclose: the plane cut by all
// edges, a face filled when an odd number of faces' outer rings enclose it
// (a ring split where a boundary touches itself, edges with the same face
// on both sides in none). Ends closer than FACE_SNAP_DISTANCE to another end
// or edge count as touching it, as the joining contract in
// faces/plane/Tolerances.h says. A piece whose chord borders the fill gets a
// record: code -1 (the triangle between its chord and the tangents at its
// ends left out) when its arc bends into the area, code 5 otherwise.
// Faces follow the arcs as drawn: a piece whose triangle between chord and
// tangents holds or touches anything but pieces stacked exactly on it is
// cut into FACE_REFINEMENT_PARTS finer pieces (their records in its place),
// round after round, until its tangents lie within FACE_SNAP_DISTANCE of its
// chord (arc and chord are then one line); FACE_REFINEMENTS rounds reach
// that for any radius within FACE_MAX_COORDINATE. A whole circle with its
// ring to itself (faces/arcs/ClearCircles.h) cuts the plane by the polygon
// of its tangents alone: its pieces are clear from the start, and the
// triangles around it meet that polygon's corners only; a disc filled
// inside it is its chords' polygon, triangulated apart.
// None when any number is not finite or a coordinate or radius exceeds
// FACE_MAX_COORDINATE in size.
std::optional<FaceFillResult> FaceFill(const std::vector<Edge>& edges,
                                       const std::vector<ArcRecord>& arcs);

inline constexpr int FACE_REFINEMENTS = 12;
inline constexpr int FACE_REFINEMENT_PARTS = 8;
// The boundary's pieces are cut in halves, as few as are clear, with as
// many rounds as reach the same fineness.
inline constexpr int FACE_LEAN_PARTS = 2;
inline constexpr int FACE_LEAN_REFINEMENTS = 3 * FACE_REFINEMENTS;

// Far beyond any drawing, and small enough that every product the exact
// predicates and the crossing points form stays far from overflow.
inline constexpr double FACE_MAX_COORDINATE = 1e15;

}  // namespace kanvo4
