#pragma once

#include <optional>

#include "faces/plane/Tolerances.h"
#include "geometry/ArcRecord.h"

namespace kanvo4::faces {

// Takes an arc piece (centre, arcMid on its middle radius, sweep in degrees).
// Gives the crossing of the tangents at its two ends: on the middle radius,
// radius / cos(sweep / 2) from the centre. None for a sweep outside
// (0, 180) degrees, whose tangents do not meet on the arc's side. Where the
// peeling engine's crossing of the middle radius with the tangent at the
// chord's start lies within FACE_APEX_AGREEMENT radii of it, that point instead.
std::optional<Vec2> TangentApex(const ArcRecord& piece);

// Takes a piece and the crossing of its tangents. Gives the distance from
// that crossing to the piece's chord (to the chord's nearer end where it
// lies beyond it). The arc lies in the triangle of chord and crossing, so
// no point of it lies farther from the chord: an ellipse's crossing stands
// off its chord's middle along the chord, by far more than the arc bends.
double ApexDistance(const ArcRecord& piece, const Vec2& apex);

}  // namespace kanvo4::faces
