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
    part.endAngle = j + 1 == parts ? piece.endAngle
                                   : ReduceOnce(piece.startAngle + part.sweep * (j + 1));
    split.push_back(part);
  }
  return split;
}

// The piece cut at the angles; neighbours share an angle.
std::vector<ArcRecord> CutAt(const ArcRecord& piece, const std::vector<double>& angles) {
  std::vector<ArcRecord> split;
  ArcRecord part = piece;
  double from = 0.0;
  for (std::size_t j = 0; j <= angles.size(); ++j) {
    const double to = j < angles.size() ? angles[j] : piece.sweep;
    part.startAngle = j == 0 ? piece.startAngle : part.endAngle;
    part.endAngle = j == angles.size() ? piece.endAngle : ReduceOnce(piece.startAngle + to);
    part.sweep = to - from;
    split.push_back(part);
    from = to;
  }
  return split;
}

}  // namespace

void RefinePieces(std::vector<Edge>& edges, std::vector<ArcRecord>& arcs,
                  const std::vector<bool>& refine, int parts,
                  const std::vector<std::vector<double>>& cuts) {
  PieceParts replacements(arcs.size());
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    if (refine[p]) {
      replacements[p] = p < cuts.size() && !cuts[p].empty() ? CutAt(arcs[p], cuts[p])
                                                            : PartsOf(arcs[p], parts);
    }
  }
  ReplacePieces(edges, arcs, replacements);
}

}  // namespace kanvo4::faces
