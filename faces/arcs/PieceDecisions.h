#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "faces/arcs/ClearCircles.h"
#include "faces/arcs/PieceFill.h"
#include "faces/arcs/TangentTriangles.h"
#include "faces/rings/FilledArea.h"
#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4::faces {

// What one fill gives the pieces, and the triangles it fills.
struct PieceDecisions {
  // Per piece: what it adds to the fill, and whether the triangle between
  // its chord and tangents holds or touches anything else (it is cut finer
  // for the next round).
  std::vector<PieceFill> fills;
  std::vector<bool> unclear;
  // Pieces of clear circles whose discs are filled around content of their
  // own: such a circle is not clear after all.
  std::vector<std::size_t> filledAround;
  // The filled faces' triangles, less those between a piece's chord and the
  // tangents that replace it, and less the inside of filled hollow discs,
  // whose chords' polygons are cut in a zigzag instead.
  std::vector<std::array<Vec2, 3>> triangles;
};

// Takes the filled area of one layout (every origin traced), the edges and
// pieces it was laid out from, each piece's origins in it, the triangle
// between each piece's chord and tangents where that is clear
// (TangentTriangles), each piece's tangent apex and the clear circles.
// Gives each piece's decision (DecidePiece) and the filled triangles. A
// clear circle's pieces are decided on the apex polygon's sides their chords
// stand for; a piece whose tangents' triangle is not clear keeps its chord,
// and is unclear where it has tangents.
PieceDecisions DecidePieces(const FilledArea& area, const std::vector<Edge>& edges,
                            const std::vector<ArcRecord>& arcs,
                            const std::vector<PieceOrigins>& pieces,
                            const std::vector<std::int32_t>& tangentTriangles,
                            const std::vector<std::optional<Vec2>>& apexes,
                            const ClearPieces& clear);

}  // namespace kanvo4::faces
