#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// What takes a piece's place: nothing set keeps it; a list (maybe empty)
// replaces it and its chord.
using PieceParts = std::vector<std::optional<std::vector<ArcRecord>>>;

// Takes a figure's edges (chords name their piece by arcIndex), its
// pieces, the piece each edge is the chord of (ChordPieces) and per piece
// its replacement (the parts' chords and middle points are made here).
// Puts each list of parts in its piece's place, and their chords in place
// of its chord; everything else keeps its order, indices following the
// pieces. The chord link follows: each chord is its new piece's.
void ReplacePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                   std::vector<std::int32_t>& pieceOf, const PieceParts& parts);

}  // namespace kanvo4::faces
