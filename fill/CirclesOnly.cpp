/*
 * Copies a figure without its elliptic pieces, keeping the links between chords and pieces right
 * through a table from old piece numbers to new ones.
 */
#include "fill/CirclesOnly.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "faces/arcs/ChordPieces.h"

namespace kanvo4 {

Figure CirclesOnly(const Figure& figure) {
  Figure circles;
  std::vector<std::int32_t> renumbered(figure.arcs.size(), faces::NO_PIECE);
  for (std::size_t p = 0; p < figure.arcs.size(); ++p) {
    if (!IsElliptic(figure.arcs[p])) {
      renumbered[p] = static_cast<std::int32_t>(circles.arcs.size());
      circles.arcs.push_back(figure.arcs[p]);
      // Pieces circle, ellipse, circle get 0, NO_PIECE, 1, so the last one's chord must now name
      // 1.
      circles.arcs.back().chord.arcIndex = renumbered[p];
    }
  }
  // Found on the original figure, as `renumbered` is indexed by the old piece numbers. An
  // ellipse's chord matches neither branch below and drops out.
  const std::vector<std::int32_t> pieceOf = faces::ChordPieces(figure.edges, figure.arcs);
  for (std::size_t k = 0; k < figure.edges.size(); ++k) {
    if (pieceOf[k] == faces::NO_PIECE) {
      circles.edges.push_back(figure.edges[k]);
    } else if (const std::int32_t p = renumbered[static_cast<std::size_t>(pieceOf[k])];
               p != faces::NO_PIECE) {
      circles.edges.push_back(figure.edges[k]);
      circles.edges.back().arcIndex = p;
    }
  }
  return circles;
}

bool HasEllipses(const Figure& figure) {
  return std::any_of(figure.arcs.begin(), figure.arcs.end(), IsElliptic);
}

}  // namespace kanvo4
