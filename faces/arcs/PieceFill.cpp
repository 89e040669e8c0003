/*
 * Settles an arc piece's part in the fill from two facts: which side of its chord is filled and
 * which side its arc bulges to.
 */
#include "faces/arcs/PieceFill.h"

#include <optional>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

PieceFill DecidePiece(const Edge& chord, const ArcRecord& piece, Border border,
                      const std::optional<Vec2>& apex) {
  if (border != Border::FILL_LEFT && border != Border::FILL_RIGHT) {
    return {};
  }
  const int arcSide = Orientation(chord.start, chord.end, piece.arcMid);
  if (arcSide == 0) {
    return {};
  }
  // For an arc left of its chord, FILL_LEFT gives true and FILL_RIGHT false.
  const bool arcOnFilledSide = (arcSide > 0) == (border == Border::FILL_LEFT);
  if (!arcOnFilledSide) {
    return {PieceFill::Kind::SEGMENT, Vec2()};
  }
  if (!apex) {
    return {};
  }
  return {PieceFill::Kind::TANGENTS, *apex};
}

}  // namespace kanvo4::faces
