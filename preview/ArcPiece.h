#pragma once

#include <cstdint>
#include <optional>

#include "geometry/ArcRecord.h"
#include "geometry/Vec2.h"
#include "preview/FillColour.h"

namespace kanvo4::preview {

// One "sc" record: a piece of an ellipse (a circle when the ratio is 1),
// angles in radians, counter-clockwise for a positive sweep.
struct ArcPiece {
  Vec2 centre;
  double radius = 0.0;
  double axisRatio = 1.0;
  double tilt = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
  std::int32_t fillCode = ARC_FILL_SEGMENT;
  FillColour colour;
};

// The points a picture needs to draw a piece: the arc runs from `start`
// through `middle` to `end` in two halves of at most half a turn each.
struct ArcOutline {
  Vec2 start;
  Vec2 middle;
  Vec2 end;
  std::optional<Vec2> apex;  // where the end tangents meet (ARC_FILL_TANGENTS)
  double radiusX = 0.0;
  double radiusY = 0.0;
  double tiltDegrees = 0.0;
  bool counterClockwise = true;
};

// The point of the piece's ellipse at `angle` (radians, on the circle
// before the ratio and tilt).
Vec2 PointAt(const ArcPiece& piece, double angle);

// A sweep beyond a full turn is drawn as the full turn.
ArcOutline OutlineOf(const ArcPiece& piece);

// False when a coordinate of the outline is not finite (a huge record, or
// a tangent apex that lies at infinity).
bool IsDrawable(const ArcOutline& outline);

}  // namespace kanvo4::preview
