#pragma once

#include <optional>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Triangle.h"

namespace kanvo4 {

// What makes two fills' triangles comparable where one fill's arc pieces
// are the other's cut finer: the area between a piece's chord and its
// parts' chords (the fan of their ends), and between its tangents and its
// parts' tangents, as triangles to add to either side.
struct PieceCuts {
  std::vector<Triangle> toCoarse;
  std::vector<Triangle> toFine;
};

// Takes the pieces of two fills with their fill codes (pieces that fill
// nothing, radius or sweep printing as 0, are left out). Gives the triangles
// to add when every coarse piece is the fine pieces of its curve and code
// from its start angle to its end angle, one after another, and every
// fine piece is used so once: then the coarse fill's triangles with
// `toCoarse` cover what the fine fill's with `toFine` do exactly when the
// two fills cover the same area. None otherwise.
// A segment record (code 5) of a piece fills its parts' segments and the
// fan between their chords: the fan goes to the coarse side. A corner
// record (code -1) of a piece, with its parts' tangent triangles and the
// fan, fills its parts' corners and its own tangent triangle: that
// triangle goes to the coarse side, the parts' and the fan to the fine.
std::optional<PieceCuts> JoinedPieces(const std::vector<ArcRecord>& coarse,
                                      const std::vector<ArcRecord>& fine);

}  // namespace kanvo4
