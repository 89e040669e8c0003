#pragma once

#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// Takes a figure's edges (chords name their piece by arcIndex) and pieces,
// which pieces to refine and, per piece, angles to cut it at (degrees from
// its start, ascending, inside its sweep; may be empty). Replaces each piece
// to refine, in its place, by its parts between those angles, or, where it
// has none, by `parts` pieces of equal sweep, sharing its ends, and its
// chord by theirs; everything else keeps its order, indices following the
// pieces.
void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  const std::vector<bool>& refine, int parts,
                  const std::vector<std::vector<double>>& cuts = {});

}  // namespace kanvo4::faces
