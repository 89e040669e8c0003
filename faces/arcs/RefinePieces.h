#pragma once

#include <cstdint>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// Takes a figure's edges (chords name their piece by arcIndex), its pieces,
// the piece each edge is the chord of (ChordPieces), and which pieces to
// refine. Replaces each such piece, in its place, by `parts` pieces of
// equal sweep sharing its ends, and its chord by theirs; everything else
// keeps its order, indices following the pieces, and the chord link
// follows (see ReplacePieces).
void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  std::vector<std::int32_t>& pieceOf, const std::vector<bool>& refine, int parts);

}  // namespace kanvo4::faces
