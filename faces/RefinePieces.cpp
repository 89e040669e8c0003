/*
 * Splits the marked arc pieces into equal sweeps and renumbers the links between edges and arcs.
 * One pass builds the new arcs and each split piece's chords; a second walks the old edges and
 * puts those chords where the old chord stood, so edge order is kept.
 */
#include "faces/RefinePieces.h"

#include "faces/ChordPieces.h"

#include <cstddef>
#include <cstdint>

#include "figure/ArcPieces.h"
#include "geometry/Figure.h"

namespace kanvo4::faces {

namespace {

// One turn at most is taken off: 370 becomes 10, but 730 would stay at 370.
double ReduceOnce(double angle) { return angle >= 360.0 ? angle - 360.0 : angle; }

// The piece in `parts` pieces with their chords; neighbours share an angle.
Figure PartsOf(const ArcRecord& piece, int parts) {
  Figure figure;
  ArcRecord part = piece;
  part.sweep = piece.sweep / parts;
  for (int j = 0; j < parts; ++j) {
    part.startAngle = j == 0 ? piece.startAngle : part.endAngle;
    // The last part takes the piece's own end angle, so rounding in the divided sweep cannot shift
    // it. From 300 with sweep 120 in 3 parts, the inner ends are 340 and 20.
    part.endAngle = j + 1 == parts ? piece.endAngle
                                   : ReduceOnce(piece.startAngle + part.sweep * (j + 1));
    AddArcPiece(part, figure);
  }
  return figure;
}

}  // namespace

void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  const std::vector<bool>& refine, int parts) {
  std::vector<ArcRecord> newArcs;
  std::vector<std::int32_t> firstIndex(arcs.size());
  std::vector<std::vector<Edge>> chords(arcs.size());
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    firstIndex[p] = static_cast<std::int32_t>(newArcs.size());
    if (!refine[p]) {
      newArcs.push_back(arcs[p]);
      continue;
    }
    Figure split = PartsOf(arcs[p], parts);
    for (std::size_t j = 0; j < split.arcs.size(); ++j) {
      // Set before the chord is copied into the arc, so both copies carry the new index.
      split.edges[j].arcIndex = firstIndex[p] + static_cast<std::int32_t>(j);
      split.arcs[j].chord = split.edges[j];
      newArcs.push_back(split.arcs[j]);
    }
    chords[p] = std::move(split.edges);
  }
  // Matches the old edges to the old arcs, so it must run before either list is replaced.
  const std::vector<std::int32_t> pieceOf = ChordPieces(edges, arcs);
  std::vector<Edge> newEdges;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (pieceOf[k] == NO_PIECE) {
      newEdges.push_back(edges[k]);
      continue;
    }
    const auto p = static_cast<std::size_t>(pieceOf[k]);
    if (refine[p]) {
      newEdges.insert(newEdges.end(), chords[p].begin(), chords[p].end());
    } else {
      newEdges.push_back(edges[k]);
      newEdges.back().arcIndex = firstIndex[p];
      newArcs[static_cast<std::size_t>(firstIndex[p])].chord.arcIndex = firstIndex[p];
    }
  }
  edges = std::move(newEdges);
  arcs = std::move(newArcs);
}

}  // namespace kanvo4::faces
