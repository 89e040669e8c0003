/*
 * Matches a coarse fill's arc pieces against a finer fill's and collects the triangles that make
 * up for the different cuts. JoinedPieces drops pieces that fill nothing from both fills, then a
 * Joiner indexes the fine ones by curve, fill code and start angle. Each coarse piece in turn
 * takes its parts out of that index, and AddCut adds triangles where there is more than one part.
 * The result stands only if the index ends up empty.
 */
#include "fill/JoinedPieces.h"

#include <cstddef>
#include <map>
#include <tuple>

#include "faces/arcs/TangentApex.h"
#include "figure/ArcPieceRecord.h"
#include "figure/ArcPieces.h"
#include "fill/FillsNothing.h"

namespace kanvo4 {

namespace {

// A fine piece by its curve, its code and its start angle.
using PieceKey = std::tuple<double, double, double, double, double, std::int32_t, double>;

PieceKey KeyOf(const ArcRecord& piece, double start) {
  const auto [x, y, r, ratio, tilt] = CurveKey(piece);
  return {x, y, r, ratio, tilt, piece.fillCode, start};
}

std::vector<ArcRecord> Filling(const std::vector<ArcRecord>& pieces) {
  std::vector<ArcRecord> filling;
  for (const ArcRecord& piece : pieces) {
    if (!FillsNothing(ArcPieceRecord(piece))) {
      filling.push_back(piece);
    }
  }
  return filling;
}

class Joiner {
 public:
  explicit Joiner(const std::vector<ArcRecord>& fine) : fine_(Filling(fine)) {
    for (std::size_t k = 0; k < fine_.size(); ++k) {
      byStart_.emplace(KeyOf(fine_[k], fine_[k].startAngle), k);
    }
  }

  // The fine pieces that make up `piece`, in order; none if they do not.
  std::optional<std::vector<ArcRecord>> PartsOf(const ArcRecord& piece) {
    std::vector<ArcRecord> parts;
    double angle = piece.startAngle;
    // Each part's end angle must equal the next part's start exactly, with no tolerance. A coarse
    // piece from 0 to 90 cut at 30 is found by looking up 0, then 30, and the walk stops at 90.
    do {
      const auto found = byStart_.find(KeyOf(piece, angle));
      if (found == byStart_.end() || parts.size() == fine_.size()) {
        return std::nullopt;
      }
      parts.push_back(fine_[found->second]);
      angle = fine_[found->second].endAngle;
      // A taken piece leaves the index, so two coarse pieces cannot share one fine piece.
      byStart_.erase(found);
    } while (angle != piece.endAngle);
    return parts;
  }

  bool AllUsed() const { return byStart_.empty(); }

 private:
  std::vector<ArcRecord> fine_;
  // Holds positions in fine_; a multimap keeps identical pieces as separate entries.
  std::multimap<PieceKey, std::size_t> byStart_;
};

std::optional<Triangle> TangentTriangle(const ArcRecord& piece) {
  const std::optional<Vec2> apex = faces::TangentApex(piece);
  if (!apex) {
    return std::nullopt;
  }
  return Triangle{PointOnPiece(piece, piece.startAngle), *apex,
                  PointOnPiece(piece, piece.endAngle)};
}

// The triangles a piece cut into `parts` adds on either side.
bool AddCut(const ArcRecord& piece, const std::vector<ArcRecord>& parts, PieceCuts& cuts) {
  const bool segment = piece.fillCode == ARC_FILL_SEGMENT;
  std::vector<Triangle>& fanSide = segment ? cuts.toCoarse : cuts.toFine;
  const Vec2 first = PointOnPiece(piece, piece.startAngle);
  // Starts at 1 because the first part begins at `first` and would give a triangle of no area:
  // three parts add two triangles.
  for (std::size_t k = 1; k < parts.size(); ++k) {
    fanSide.push_back(Triangle{first, PointOnPiece(parts[k], parts[k].startAngle),
                               PointOnPiece(parts[k], parts[k].endAngle)});
  }
  if (segment) {
    return true;
  }
  const std::optional<Triangle> whole = TangentTriangle(piece);
  if (!whole) {
    return false;
  }
  cuts.toCoarse.push_back(*whole);
  for (const ArcRecord& part : parts) {
    const std::optional<Triangle> corner = TangentTriangle(part);
    if (!corner) {
      return false;
    }
    cuts.toFine.push_back(*corner);
  }
  return true;
}

}  // namespace

std::optional<PieceCuts> JoinedPieces(const std::vector<ArcRecord>& coarse,
                                      const std::vector<ArcRecord>& fine) {
  Joiner joiner(fine);
  PieceCuts cuts;
  for (const ArcRecord& piece : Filling(coarse)) {
    const std::optional<std::vector<ArcRecord>> parts = joiner.PartsOf(piece);
    // An uncut piece needs no triangles, since its chord and tangents are the same in both fills.
    if (!parts || (parts->size() > 1 && !AddCut(piece, *parts, cuts))) {
      return std::nullopt;
    }
  }
  if (!joiner.AllUsed()) {
    return std::nullopt;
  }
  return cuts;
}

}  // namespace kanvo4
