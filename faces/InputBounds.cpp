/*
 * Edges are checked first, then arc pieces, and the first value that fails ends the check.
 * Coordinates and radii are held to the limit by absolute value, while sweeps, angles, axis ratio
 * and tilt need only be finite. Empty lists pass.
 */
#include "faces/InputBounds.h"

#include <cmath>
#include <initializer_list>

namespace kanvo4::faces {

namespace {

// False for NaN too.
bool Small(double v, double limit) { return std::fabs(v) <= limit; }

bool SmallPoint(const Vec2& p, double limit) { return Small(p.x, limit) && Small(p.y, limit); }

bool PieceWithin(const ArcRecord& piece, double limit) {
  // The limit does not apply to these, so NaN and infinity need a test of their own.
  for (const double v : {piece.sweep, piece.startAngle, piece.endAngle, piece.axisRatio, piece.tilt}) {
    if (!std::isfinite(v)) {
      return false;
    }
  }
  return Small(piece.radius, limit) && SmallPoint(piece.centre, limit) &&
         SmallPoint(piece.arcMid, limit) && SmallPoint(piece.chord.start, limit) &&
         SmallPoint(piece.chord.end, limit);
}

}  // namespace

bool WithinBounds(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs, double limit) {
  for (const Edge& edge : edges) {
    if (!SmallPoint(edge.start, limit) || !SmallPoint(edge.end, limit)) {
      return false;
    }
  }
  for (const ArcRecord& piece : arcs) {
    if (!PieceWithin(piece, limit)) {
      return false;
    }
  }
  return true;
}

}  // namespace kanvo4::faces
