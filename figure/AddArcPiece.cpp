/*
 * Computes the points of an arc piece from its angles in degrees, and stores the piece together
 * with the chord that stands for it among the figure's edges.
 */
#include "figure/ArcPieces.h"
#include "geometry/Trigonometry.h"

namespace kanvo4 {

void AddArcPiece(ArcRecord piece, Figure& figure) {
  const Vec2 first = PointOnPiece(piece, piece.startAngle);
  const Vec2 second = PointOnPiece(piece, piece.endAngle);
  const double sweep = ArcSweep(piece.startAngle, piece.endAngle);
  // Half the sweep is added to the start because the angles may wrap: the plain mean of 350 and 10
  // is 180, on the far side.
  piece.arcMid = PointOnPiece(piece, sweep * 0.5 + piece.startAngle);

  // Stored like an input line: the smaller end first.
  Edge chord(first, second, 0);
  if (chord.start > chord.end) {
    SwapEnds(chord);
  }
  chord.kind = EDGE_BOUNDARY;
  // Taken before the push, so it is the index the piece is about to get.
  chord.arcIndex = static_cast<std::int32_t>(figure.arcs.size());
  piece.chord = chord;
  figure.arcs.push_back(piece);
  figure.edges.push_back(chord);
}

Vec2 PointOnCircle(const Vec2& centre, double radius, double angle) {
  const double radians = angle * DEG_TO_RAD;
  return Vec2(centre.x + radius * Cosine(radians), centre.y + radius * Sine(radians));
}

Vec2 PointOnPiece(const ArcRecord& piece, double angle) {
  // A circle keeps the circle's formula, and so its bytes.
  if (!IsElliptic(piece) && piece.tilt == 0.0) {
    return PointOnCircle(piece.centre, piece.radius, angle);
  }
  const double radians = angle * DEG_TO_RAD;
  const double tilt = piece.tilt * DEG_TO_RAD;
  // Flattened first, then turned: radius 10, ratio 0.5, angle 90 and tilt 90 give u = 0, v = 5 and
  // a point 5 left of the centre.
  const double u = piece.radius * Cosine(radians);
  const double v = piece.radius * piece.axisRatio * Sine(radians);
  const double c = Cosine(tilt);
  const double s = Sine(tilt);
  return Vec2(piece.centre.x + (u * c - v * s), piece.centre.y + (u * s + v * c));
}

}  // namespace kanvo4
