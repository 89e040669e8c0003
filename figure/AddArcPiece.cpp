#include "figure/ArcPieces.h"
#include "geometry/Trigonometry.h"

namespace kanvo4 {

void AddArcPiece(ArcRecord piece, Figure& figure) {
  const Vec2 first = PointOnCircle(piece.centre, piece.radius, piece.startAngle);
  const Vec2 second = PointOnCircle(piece.centre, piece.radius, piece.endAngle);
  const double sweep = ArcSweep(piece.startAngle, piece.endAngle);
  piece.arcMid = PointOnCircle(piece.centre, piece.radius, sweep * 0.5 + piece.startAngle);

  // Stored like an input line: the smaller end first.
  Edge chord(first, second, 0);
  if (chord.start > chord.end) {
    SwapEnds(chord);
  }
  chord.kind = EDGE_BOUNDARY;
  chord.arcIndex = static_cast<std::int32_t>(figure.arcs.size());
  piece.chord = chord;
  figure.arcs.push_back(piece);
  figure.edges.push_back(chord);
}

Vec2 PointOnCircle(const Vec2& centre, double radius, double angle) {
  const double radians = angle * DEG_TO_RAD;
  return Vec2(centre.x + radius * Cosine(radians), centre.y + radius * Sine(radians));
}

}  // namespace kanvo4
