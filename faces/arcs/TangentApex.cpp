#include "faces/arcs/TangentApex.h"

#include <cmath>

#include "geometry/Codes.h"
#include "geometry/LineIntersection.h"
#include "geometry/Trigonometry.h"

namespace kanvo4::faces {

std::optional<Vec2> TangentApex(const ArcRecord& piece) {
  if (!(piece.sweep > 0.0 && piece.sweep < 180.0)) {
    return std::nullopt;
  }
  // The platform-independent cosine keeps the apex's bytes the same everywhere.
  const double scale = 1.0 / Cosine(piece.sweep * 0.5 * DEG_TO_RAD);
  const Vec2 apex(piece.centre.x + (piece.arcMid.x - piece.centre.x) * scale,
                  piece.centre.y + (piece.arcMid.y - piece.centre.y) * scale);
  // Where the peeling engine finds the same point to the last few bits, its
  // value is taken, so that its fill of a round hole can be kept byte for byte.
  // An ellipse's apex is the flattened image of its circle's, on the same
  // middle line: the peeling engine has none to offer.
  if (IsElliptic(piece)) {
    return apex;
  }
  const Vec2 peeling = TangentCrossing(piece, piece.chord.start);
  if (peeling.x != NO_POINT &&
      std::hypot(peeling.x - apex.x, peeling.y - apex.y) <= FACE_APEX_AGREEMENT * piece.radius) {
    return peeling;
  }
  return apex;
}

double ApexDistance(const ArcRecord& piece, const Vec2& apex) {
  const Vec2& a = piece.chord.start;
  const Vec2& b = piece.chord.end;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double px = apex.x - a.x;
  const double py = apex.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double along = px * dx + py * dy;
  if (!(along > 0.0 && lengthSquared > 0.0)) {
    return std::sqrt(px * px + py * py);
  }
  if (along >= lengthSquared) {
    const double qx = apex.x - b.x;
    const double qy = apex.y - b.y;
    return std::sqrt(qx * qx + qy * qy);
  }
  return std::fabs(dx * py - dy * px) / std::sqrt(lengthSquared);
}

}  // namespace kanvo4::faces
