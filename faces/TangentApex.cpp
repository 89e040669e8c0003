#include "faces/TangentApex.h"

#include <cmath>

#include "geometry/Codes.h"
#include "geometry/Edge.h"
#include "geometry/LineIntersection.h"
#include "geometry/Trigonometry.h"

namespace kanvo4::faces {
namespace {

// The peeling engine's apex: its line crossing of the middle radius and the
// tangent at the chord's start. The parallel marker when they meet at a
// small angle.
Vec2 PeelingApex(const ArcRecord& piece) {
  const Vec2& s = piece.chord.start;
  const Vec2& c = piece.centre;
  const Edge radial(c, piece.arcMid, 0);
  const Edge tangent(s, Vec2(s.x + (c.y - s.y), s.y - (c.x - s.x)), 0);
  return LineIntersection(radial, tangent);
}

}  // namespace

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
  const Vec2 peeling = PeelingApex(piece);
  if (peeling.x != NO_POINT &&
      std::hypot(peeling.x - apex.x, peeling.y - apex.y) <= APEX_AGREEMENT * piece.radius) {
    return peeling;
  }
  return apex;
}

}  // namespace kanvo4::faces
