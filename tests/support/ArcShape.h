#pragma once

#include <array>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The two regions an arc piece of less than half a turn bounds:
// the segment between its chord and its arc, and the corner between its
// arc and the tangents at its ends. An elliptic piece is its circle's piece
// flattened by `ratio` across the direction `tiltRadians` and turned by it:
// chord, segment, tangents and corner are the images of the circle's.
class ArcShape {
 public:
  // Angles in radians, counter-clockwise, on the unflattened circle; a
  // negative sweep is turned round.
  ArcShape(const Point& centre, double radius, double startRadians, double sweepRadians,
           double ratio = 1.0, double tiltRadians = 0.0);

  // Strictly between chord and arc.
  bool InSegment(const Point& p) const;
  // Strictly between the arc and the two tangents (outside the curve).
  bool InTangentCorner(const Point& p) const;
  // Within about `tolerance` of the arc itself (to first order on an ellipse).
  bool NearArc(const Point& p, double tolerance) const;

  // The piece's ends and the tangents' meeting point: a triangle holding
  // both regions (the ends alone when the sweep is too wide for tangents).
  const std::array<Point, 3>& Corners() const { return corners_; }
  Point Start() const { return corners_[0]; }
  Point End() const { return corners_[2]; }
  // The longer semi-axis: how far a turn of the angles moves a point at most.
  double Radius() const { return radius_ * (ratio_ > 1.0 ? ratio_ : 1.0); }

 private:
  // The point in the unflattened circle's frame: centre at the origin,
  // tilt undone, the flattened axis stretched back.
  Point ToCircle(const Point& p) const;
  Point FromCircle(double u, double w) const;

  Point centre_;
  double radius_;
  double ratio_;
  bool elliptic_;
  double tiltCos_, tiltSin_;
  double midX_;
  double midY_;
  double chordDistance_;  // from the centre to the chord
  double startX_, startY_, endX_, endY_;
  bool hasTangents_;
  std::array<Point, 3> corners_;
};

}  // namespace kanvo4::test
