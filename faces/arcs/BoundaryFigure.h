#pragma once

#include <cstdint>
#include <vector>

#include "faces/arcs/TangentTriangles.h"
#include "faces/rings/BoundaryWalls.h"
#include "geometry/ArcRecord.h"
#include "geometry/Figure.h"

namespace kanvo4::faces {

// One settled attempt at a fill, as BoundaryFigure reads it.
struct SettledPlane {
  const Subdivision& plane;
  // Per wall of the plane (see BoundaryWalls).
  const std::vector<WallSide>& sides;
  // The traced origins along each wall, and each origin's role.
  const WallOrigins& along;
  const std::vector<OriginRole>& roles;
  // The attempt's pieces and the origin of each one's chord.
  const std::vector<ArcRecord>& arcs;
  const std::vector<PieceOrigins>& pieces;
  // Per piece, the figure's piece it was cut from; pieces cut from one are
  // consecutive, in the order of their angles.
  const std::vector<std::int32_t>& cutFrom;
  const std::vector<ArcRecord>& figurePieces;
  // Ends this close count as one point.
  double joining;
};

// Takes a settled attempt. Gives the figure of its filled area's boundary
// alone: every wall that borders the fill and no other. Straight walls
// become lines, joined where they go on in a straight line through a point
// no other border meets. Pieces become parts of the figure's pieces they
// were cut from: the figure's piece itself where its arc borders the fill
// all along with the fill on one side and no other border meets it between
// its ends; otherwise one part between each two such places, its ends at
// the angles of the points where the fill's side changes or a border
// meets the arc (read off the cut piece's chord there, which is flat: in
// proportion along it, or on an ellipse, where that angle's point lies
// beyond the joining distance, the angle whose point stands across the
// chord).
// Walls the chords of pieces run along are the pieces' alone.
Figure BoundaryFigure(const SettledPlane& settled);

}  // namespace kanvo4::faces
