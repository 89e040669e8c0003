/*
 * Completes an arc piece from its centre, radius and angles in degrees, then stores it in the
 * engine's arc list and its chord in the pool, linked by index.
 */
#include "arcs/ArcHandler.h"
#include "engine/Do1.h"
#include "engine/Trigonometry.h"

namespace kanvo4 {

void ArcHandler::AddArcPiece(ArcRecord piece, Loop& pool) {
  const Vec2 first = PointOnCircle(piece.centre, piece.radius, piece.startAngle);
  const Vec2 second = PointOnCircle(piece.centre, piece.radius, piece.endAngle);
  const double sweep = ArcSweep(piece.startAngle, piece.endAngle);
  // Averaging the two angles would go wrong across 0 degrees: from 350 to 10, a sweep of 20 gives
  // 360, the average 180.
  piece.arcMid = PointOnCircle(piece.centre, piece.radius, sweep * 0.5 + piece.startAngle);

  // Stored like an input line: the smaller end first.
  Edge chord(first, second, 0);
  // After a swap the chord starts at the point of endAngle, while the piece's angles stay as they
  // were.
  if (chord.start > chord.end) {
    Do1::SwapEnds(chord);
  }
  chord.kind = EDGE_BOUNDARY;
  // Read before the push_back below, so it is the index this piece is about to get.
  chord.arcIndex = static_cast<std::int32_t>(engine_.arcs.size());
  piece.chord = chord;
  engine_.arcs.push_back(piece);
  pool.edges.push_back(chord);
}

Vec2 ArcHandler::PointOnCircle(const Vec2& centre, double radius, double angle) {
  const double radians = angle * DEG_TO_RAD;
  return Vec2(centre.x + radius * Cosine(radians), centre.y + radius * Sine(radians));
}

}  // namespace kanvo4
