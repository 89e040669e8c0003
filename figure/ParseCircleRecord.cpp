#include <algorithm>
#include <cmath>
#include <string_view>

#include "figure/ArcPieces.h"
#include "io/TokenRow.h"

namespace kanvo4 {

namespace {

// The double nearest to -1/90: counts the started quarters of a sweep.
constexpr double QUARTER_FACTOR = -0.011111111111111112;

// A new piece of the line's circle: fill code 5, ratio 1 and tilt 0 as made.
ArcRecord CircleOf(const TokenRow& row) {
  ArcRecord piece;
  piece.centre = Vec2(TokenRow::ToDouble(row[1]), TokenRow::ToDouble(row[2]));
  piece.radius = TokenRow::ToDouble(row[3]);
  return piece;
}

// An angle past a full turn is brought back once.
double ReduceOnce(double angle) { return angle >= 360.0 ? angle - 360.0 : angle; }

void AddFullCircle(const TokenRow& row, double factor, Figure& figure) {
  const double pieces = 4.0 * factor;
  const double step = 360.0 / pieces;
  ArcRecord piece = CircleOf(row);
  piece.sweep = step;
  for (std::int32_t i = 0; i < pieces; ++i) {
    piece.startAngle = i * step;
    piece.endAngle = (i + 1) * step;
    AddArcPiece(piece, figure);
  }
}

// The arc from `from` to `to` counter-clockwise, cut as a circle arc is:
// the started quarter turns, times the factor.
void AddPieces(ArcRecord piece, double from, double to, double factor, Figure& figure) {
  const double sweep = ArcSweep(from, to);
  const double count = 1.0 - std::trunc(sweep * QUARTER_FACTOR);
  const double pieces = count * factor;
  // Angles far beyond a turn (or not numbers) would ask for unbounded work.
  if (!(pieces <= MAX_ARC_PIECES)) {
    return;
  }
  piece.sweep = sweep / pieces;
  for (std::int32_t i = 0; i < pieces; ++i) {
    const double start = i * piece.sweep + from;
    const double end = start + piece.sweep;
    piece.startAngle = ReduceOnce(start);
    piece.endAngle = ReduceOnce(end);
    AddArcPiece(piece, figure);
  }
}

// A circle arc: the tilt turns both angles.
void AddArc(const TokenRow& row, double factor, Figure& figure) {
  const double tilt = TokenRow::ToDouble(row[7]);
  const double from = TokenRow::ToDouble(row[4]) + tilt;
  const double to = TokenRow::ToDouble(row[5]) + tilt;
  ArcRecord piece = CircleOf(row);
  piece.axisRatio = 1.0;
  AddPieces(piece, from, to, factor, figure);
}

// An elliptic arc keeps its angles on the unflattened circle and its tilt,
// which its records carry apart.
void AddEllipticArc(const TokenRow& row, double ratio, double factor, Figure& figure) {
  ArcRecord piece = CircleOf(row);
  piece.axisRatio = ratio;
  piece.tilt = TokenRow::ToDouble(row[7]);
  AddPieces(piece, TokenRow::ToDouble(row[4]), TokenRow::ToDouble(row[5]), factor, figure);
}

}  // namespace

void ParseCircleRecord(std::string line, double factor, Figure& figure) {
  // A factor of 0 or below means no pieces, even where a negative piece
  // count of an arc would make the product positive.
  if (!(factor > 0.0)) {
    return;
  }
  TokenRow row;
  row.Split(line, " ");
  if (row[4].empty()) {
    AddFullCircle(row, factor, figure);
  }
  // "1.0" is as much a circle as "1"; not a number, or 0 and below, is no
  // curve at all.
  const double ratio = TokenRow::ToDouble(row[6]);
  if (ratio == 1.0) {
    AddArc(row, factor, figure);
  } else if (ratio > 0.0 && std::isfinite(ratio)) {
    AddEllipticArc(row, ratio, factor, figure);
  }
}

double SubdivisionFactor(std::string_view runArgument) {
  if (runArgument.size() > 2 && runArgument.starts_with("/W")) {
    const double asked = TokenRow::ToCount(runArgument.substr(2));
    return std::min(asked, MAX_SUBDIVISION);
  }
  return 1.0;
}

}  // namespace kanvo4
