/*
 * Rebuilds the arcs first and the edges second, because a chord can take its new arcIndex only
 * once firstIndex is known for its piece. Both passes read the old lists, so the results are moved
 * over them at the end.
 */
#include "faces/arcs/ReplacePieces.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "faces/arcs/ChordPieces.h"
#include "figure/ArcPieces.h"
#include "geometry/Figure.h"

namespace kanvo4::faces {

void ReplacePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                   std::vector<std::int32_t>& pieceOf, const PieceParts& parts) {
  std::vector<ArcRecord> newArcs;
  std::vector<std::int32_t> firstIndex(arcs.size());
  std::vector<std::vector<Edge>> chords(arcs.size());
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    // Three pieces, of which the middle one is split in three, start at 0, 1 and 4.
    firstIndex[p] = static_cast<std::int32_t>(newArcs.size());
    if (!parts[p]) {
      newArcs.push_back(arcs[p]);
      continue;
    }
    Figure made;
    for (const ArcRecord& part : *parts[p]) {
      AddArcPiece(part, made);
    }
    for (std::size_t j = 0; j < made.arcs.size(); ++j) {
      // Indices must be those of the whole figure before the chord is copied into its arc.
      made.edges[j].arcIndex = firstIndex[p] + static_cast<std::int32_t>(j);
      made.arcs[j].chord = made.edges[j];
      newArcs.push_back(made.arcs[j]);
    }
    chords[p] = std::move(made.edges);
  }
  std::vector<Edge> newEdges;
  std::vector<std::int32_t> newPieceOf;
  newEdges.reserve(edges.size());
  newPieceOf.reserve(edges.size());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (pieceOf[k] == NO_PIECE) {
      newEdges.push_back(edges[k]);
      newPieceOf.push_back(NO_PIECE);
      continue;
    }
    const auto p = static_cast<std::size_t>(pieceOf[k]);
    if (parts[p]) {
      // An empty list adds nothing here, so the chord goes with its piece.
      for (const Edge& chord : chords[p]) {
        newEdges.push_back(chord);
        newPieceOf.push_back(chord.arcIndex);
      }
    } else {
      newEdges.push_back(edges[k]);
      newEdges.back().arcIndex = firstIndex[p];
      // The arc holds its own copy of the chord, whose index must change with the edge's.
      newArcs[static_cast<std::size_t>(firstIndex[p])].chord.arcIndex = firstIndex[p];
      newPieceOf.push_back(firstIndex[p]);
    }
  }
  edges = std::move(newEdges);
  arcs = std::move(newArcs);
  pieceOf = std::move(newPieceOf);
}

}  // namespace kanvo4::faces
