#pragma once

#include <array>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The two regions an arc piece of less than half a turn bounds:
// the circular segment between its chord and its arc, and the corner
// between its arc and the tangents at its ends.
class ArcShape {
 public:
  // Angles in radians, counter-clockwise; a negative sweep is turned round.
  ArcShape(const Point& centre, double radius, double startRadians, double sweepRadians);

  // Strictly between chord and arc.
  bool InSegment(const Point& p) const;
  // Strictly between the arc and the two tangents (outside the circle).
  bool InTangentCorner(const Point& p) const;
  // Within `tolerance` of the arc itself.
  bool NearArc(const Point& p, double tolerance) const;

  // The piece's ends and the tangents' meeting point: a triangle holding
  // both regions (the ends alone when the sweep is too wide for tangents).
  const std::array<Point, 3>& Corners() const { return corners_; }
  Point Start() const { return corners_[0]; }
  Point End() const { return corners_[2]; }
  double Radius() const { return radius_; }

 private:
  double Along(const Point& p, double ux, double uy) const;

  Point centre_;
  double radius_;
  double midX_;
  double midY_;
  double chordDistance_;  // from the centre to the chord
  double startX_, startY_, endX_, endY_;
  bool hasTangents_;
  std::array<Point, 3> corners_;
};

}  // namespace kanvo4::test
