#pragma once

#include <cstdint>
#include <optional>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "faces/rings/FilledArea.h"

namespace kanvo4::faces {

// What an arc piece adds to the fill.
struct PieceFill {
  enum class Kind : std::uint8_t {
    NONE,      // the same fill on both sides of its chord: no record
    SEGMENT,   // the arc bulges out of the area: the chord stays, code 5
    TANGENTS,  // the arc bends into the area: tangents replace the chord, code -1
  };
  Kind kind = Kind::NONE;
  Vec2 apex;  // where the tangents meet, for TANGENTS
};

// Takes a piece, its chord as it stands in the figure, the chord's border
// (seen from chord.start to chord.end) and where its tangents meet, if they
// can stand in for the arc. The arc's side is the side of arcMid. A piece
// without tangents whose arc bends into the area keeps its chord without a
// record.
PieceFill DecidePiece(const Edge& chord, const ArcRecord& piece, Border border,
                      const std::optional<Vec2>& apex);

}  // namespace kanvo4::faces
