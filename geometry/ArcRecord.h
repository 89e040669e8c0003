#pragma once

#include <cstdint>
#include <tuple>

#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

// 3.1415926535 / 180, the one factor from degrees to radians (not pi / 180).
inline constexpr double DEG_TO_RAD = 0.017453292519444445;

// Fill code of a new arc piece: the segment between chord and arc is filled.
inline constexpr std::int32_t ARC_FILL_SEGMENT = 5;
// Fill code once the chord is replaced by two tangent segments.
inline constexpr std::int32_t ARC_FILL_TANGENTS = -1;

// Degrees from `from` counter-clockwise to `to`: a negative difference is
// raised by one turn, once.
inline double ArcSweep(double from, double to) {
  const double sweep = to - from;
  return sweep < 0.0 ? sweep + 360.0 : sweep;
}

// One arc piece of at most 90 degrees; angles in degrees. A circle's tilt
// is folded into its angles; an ellipse keeps its angles on the circle
// before it is flattened (by axisRatio across the tilt) and turned (tilt).
class ArcRecord {
 public:
  double sweep = 0.0;
  Vec2 centre;
  Edge chord;
  std::int32_t fillCode = ARC_FILL_SEGMENT;
  Vec2 arcMid;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  double axisRatio = 1.0;
  double tilt = 0.0;
};

// The circle or ellipse a piece lies on, exactly: pieces with equal keys
// are pieces of one curve.
inline auto CurveKey(const ArcRecord& piece) {
  return std::make_tuple(piece.centre.x, piece.centre.y, piece.radius, piece.axisRatio,
                         piece.tilt);
}

// Whether two pieces lie on one circle or ellipse: equal keys.
inline bool OnSameCurve(const ArcRecord& a, const ArcRecord& b) {
  return CurveKey(a) == CurveKey(b);
}

// A piece of an ellipse rather than a circle: the peeling engine knows
// circles only.
inline bool IsElliptic(const ArcRecord& piece) { return piece.axisRatio != 1.0; }

}  // namespace kanvo4
