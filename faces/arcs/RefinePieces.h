#pragma once

#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// Takes a figure's edges (chords name their piece by arcIndex) and pieces,
// and which pieces to refine. Replaces each such piece, in its place, by
// `parts` pieces of equal sweep sharing its ends, and its chord by theirs;
// everything else keeps its order, indices following the pieces.
void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  const std::vector<bool>& refine, int parts);

}  // namespace kanvo4::faces
