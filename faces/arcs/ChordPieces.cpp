/*
 * Matches edges to arc pieces in one pass, using each edge's arcIndex to find the candidate and
 * its end points to confirm it.
 */
#include "faces/arcs/ChordPieces.h"

#include <cstddef>

namespace kanvo4::faces {

std::vector<std::int32_t> ChordPieces(const std::vector<Edge>& edges,
                                      const std::vector<ArcRecord>& arcs) {
  std::vector<std::int32_t> pieceOf(edges.size(), NO_PIECE);
  std::vector<bool> seen(arcs.size(), false);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const std::int32_t index = edges[k].arcIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= arcs.size()) {
      continue;
    }
    const auto p = static_cast<std::size_t>(index);
    const Edge& chord = arcs[p].chord;
    // Ends are compared exactly and in order, so a reversed edge does not match and leaves the
    // piece free for a later one.
    if (!seen[p] && edges[k].start == chord.start && edges[k].end == chord.end) {
      seen[p] = true;
      pieceOf[k] = index;
    }
  }
  return pieceOf;
}

}  // namespace kanvo4::faces
