/*
 * Splits the marked pieces' sweeps evenly and hands the parts to ReplacePieces; an unmarked
 * piece's entry stays unset, which keeps it.
 */
#include "faces/arcs/RefinePieces.h"

#include <cstddef>

#include "faces/arcs/ReplacePieces.h"

namespace kanvo4::faces {

namespace {

double ReduceOnce(double angle) { return angle >= 360.0 ? angle - 360.0 : angle; }

// The piece in `parts` pieces; neighbours share an angle.
std::vector<ArcRecord> PartsOf(const ArcRecord& piece, int parts) {
  std::vector<ArcRecord> split;
  ArcRecord part = piece;
  part.sweep = piece.sweep / parts;
  for (int j = 0; j < parts; ++j) {
    part.startAngle = j == 0 ? piece.startAngle : part.endAngle;
    // The last end is copied, not summed, so that rounding cannot move it. Start 350, sweep 40 and
    // two parts give 350 to 10 (370 less a turn) and 10 to 30.
    part.endAngle = j + 1 == parts ? piece.endAngle
                                   : ReduceOnce(piece.startAngle + part.sweep * (j + 1));
    split.push_back(part);
  }
  return split;
}

}  // namespace

void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  std::vector<std::int32_t>& pieceOf, const std::vector<bool>& refine, int parts) {
  PieceParts replacements(arcs.size());
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    if (refine[p]) {
      replacements[p] = PartsOf(arcs[p], parts);
    }
  }
  ReplacePieces(edges, arcs, pieceOf, replacements);
}

}  // namespace kanvo4::faces
