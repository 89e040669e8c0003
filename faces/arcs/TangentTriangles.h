#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/plane/WallOrigins.h"
#include "geometry/ArcRecord.h"

namespace kanvo4::faces {

inline constexpr std::int32_t NO_ORIGIN = -1;

// Where one arc piece stands in the plane: the origin of its chord, and of
// its two tangents (NO_ORIGIN when it has none).
struct PieceOrigins {
  std::int32_t chord = NO_ORIGIN;
  std::int32_t tangents = NO_ORIGIN;
};

// Takes the plane cut by every line, chord and tangent, with every origin
// traced, and the origins along its walls; per piece its origins; per origin the piece it is the chord of
// (NO_PIECE for lines and tangents). Gives per piece the triangle of the
// plane that is exactly the triangle between its chord and its tangents,
// with nothing else in it, on its sides or on its chord but pieces stacked
// exactly on it (the same circle, the same ends); NO_TRIANGLE otherwise.
// Such a piece's arc lies in that triangle alone, so its chord and its
// tangents part the plane as the arc does.
std::vector<std::int32_t> TangentTriangles(const Subdivision& plane, const WallOrigins& along,
                                           const std::vector<PieceOrigins>& pieces,
                                           const std::vector<std::int32_t>& chordPiece,
                                           const std::vector<ArcRecord>& arcs);

}  // namespace kanvo4::faces
