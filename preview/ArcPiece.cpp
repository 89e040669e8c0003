#include "preview/ArcPiece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Trigonometry.h"

namespace kanvo4::preview {

namespace {

// The point at `angle` on the piece's circle before the ratio and tilt,
// `distance` from the centre; the ellipse is that circle squeezed along its
// second axis and turned, which keeps tangents tangent.
Vec2 Place(const ArcPiece& piece, double angle, double distance) {
  const double u = distance * Cosine(angle);
  const double v = distance * Sine(angle) * piece.axisRatio;
  const double c = Cosine(piece.tilt);
  const double s = Sine(piece.tilt);
  return Vec2{piece.centre.x + (u * c - v * s), piece.centre.y + (u * s + v * c)};
}

bool IsFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

Vec2 PointAt(const ArcPiece& piece, double angle) { return Place(piece, angle, piece.radius); }

ArcOutline OutlineOf(const ArcPiece& piece) {
  constexpr double FULL_TURN = 2.0 * std::numbers::pi;
  const double sweep = std::clamp(piece.sweep, -FULL_TURN, FULL_TURN);
  const double half = sweep / 2.0;
  ArcOutline outline;
  outline.start = Place(piece, piece.startAngle, piece.radius);
  outline.middle = Place(piece, piece.startAngle + half, piece.radius);
  outline.end = Place(piece, piece.startAngle + sweep, piece.radius);
  if (piece.fillCode == ARC_FILL_TANGENTS) {
    // Half a turn or more has no apex; the cosine then is 0 or below.
    const double c = Cosine(half);
    const double reach = c > 0.0 ? piece.radius / c : HUGE_VAL;
    outline.apex = Place(piece, piece.startAngle + half, reach);
  }
  outline.radiusX = std::fabs(piece.radius);
  outline.radiusY = std::fabs(piece.radius * piece.axisRatio);
  outline.tiltDegrees = piece.tilt * (180.0 / std::numbers::pi);
  // A negative ratio mirrors the ellipse and so turns the direction round.
  outline.counterClockwise = (sweep >= 0.0) == (piece.axisRatio >= 0.0);
  return outline;
}

bool IsDrawable(const ArcOutline& outline) {
  return IsFinite(outline.start) && IsFinite(outline.middle) && IsFinite(outline.end) &&
         (!outline.apex || IsFinite(*outline.apex)) && std::isfinite(outline.radiusX) &&
         std::isfinite(outline.radiusY) && std::isfinite(outline.tiltDegrees);
}

}  // namespace kanvo4::preview
