/*
 * Tests points against a circular or elliptic arc piece. The constructor fixes the piece's
 * directions, chord distance and three corners once, and the queries only read them. Each query
 * first maps its point through ToCircle into a frame where the curve is a circle of radius_ about
 * the origin, so one set of circle tests serves both shapes. FromCircle is the inverse and places
 * the corners.
 */
#include "support/ArcShape.h"

#include <algorithm>
#include <cmath>

namespace kanvo4::test {

namespace {

// Wider pieces have their tangents meet too far away to be a useful corner.
constexpr double kWidestTangentSweep = 3.0;

double Along(const Point& q, double ux, double uy) { return q.x * ux + q.y * uy; }

}  // namespace

ArcShape::ArcShape(const Point& centre, double radius, double startRadians, double sweepRadians,
                   double ratio, double tiltRadians)
    : centre_(centre),
      radius_(std::abs(radius)),
      ratio_(ratio),
      elliptic_(ratio != 1.0 || tiltRadians != 0.0),
      tiltCos_(std::cos(tiltRadians)),
      tiltSin_(std::sin(tiltRadians)) {
  // Keep the sweep non-negative: start 90° with sweep -90° becomes start 0° with sweep 90°, so
  // start and end may swap.
  if (sweepRadians < 0.0) {
    startRadians += sweepRadians;
    sweepRadians = -sweepRadians;
  }
  const double middle = startRadians + sweepRadians / 2.0;
  midX_ = std::cos(middle);
  midY_ = std::sin(middle);
  startX_ = std::cos(startRadians);
  startY_ = std::sin(startRadians);
  endX_ = std::cos(startRadians + sweepRadians);
  endY_ = std::sin(startRadians + sweepRadians);
  const double halfCos = std::cos(sweepRadians / 2.0);
  // Negative once the sweep passes a half turn, so InSegment then takes in the centre too.
  chordDistance_ = radius_ * halfCos;
  hasTangents_ = sweepRadians < kWidestTangentSweep;
  // The end tangents meet at radius / cos(half sweep): radius 10 over 90° gives about 14.14, with
  // the chord at 7.07.
  const double apex = hasTangents_ ? radius_ / halfCos : radius_;
  corners_ = {FromCircle(radius_ * startX_, radius_ * startY_),
              FromCircle(apex * midX_, apex * midY_), FromCircle(radius_ * endX_, radius_ * endY_)};
}

Point ArcShape::ToCircle(const Point& p) const {
  const double dx = p.x - centre_.x;
  const double dy = p.y - centre_.y;
  if (!elliptic_) return {dx, dy};
  // Undo the tilt before the ratio; FromCircle applies them in the opposite order.
  return {dx * tiltCos_ + dy * tiltSin_, (dy * tiltCos_ - dx * tiltSin_) / ratio_};
}

Point ArcShape::FromCircle(double u, double w) const {
  if (!elliptic_) return {centre_.x + u, centre_.y + w};
  const double v = w * ratio_;
  return {centre_.x + (u * tiltCos_ - v * tiltSin_), centre_.y + (u * tiltSin_ + v * tiltCos_)};
}

bool ArcShape::InSegment(const Point& p) const {
  const Point q = ToCircle(p);
  return q.x * q.x + q.y * q.y < radius_ * radius_ && Along(q, midX_, midY_) > chordDistance_;
}

bool ArcShape::InTangentCorner(const Point& p) const {
  if (!hasTangents_) return false;
  const Point q = ToCircle(p);
  return q.x * q.x + q.y * q.y > radius_ * radius_ && Along(q, midX_, midY_) > chordDistance_ &&
         Along(q, startX_, startY_) < radius_ && Along(q, endX_, endY_) < radius_;
}

bool ArcShape::NearArc(const Point& p, double tolerance) const {
  const Point q = ToCircle(p);
  const double distance = std::hypot(q.x, q.y);
  double off = std::abs(distance - radius_);
  if (elliptic_) {
    // The circle frame's distance over the stretch across the curve there.
    const double stretch = std::hypot(q.x, q.y / ratio_);
    // With ratio 0.5, a point 1 beyond the circle on the y axis is really 0.5 away. At the centre
    // the stretch is zero, so the shorter half-axis is used.
    off = stretch > 0.0 ? off * distance / stretch : off * std::min(ratio_, 1.0);
  }
  if (off > tolerance) return false;
  // Within the piece's wedge, or near one of its ends.
  const double crossStart = startX_ * q.y - startY_ * q.x;
  const double crossEnd = endX_ * q.y - endY_ * q.x;
  // For a zero sweep the cross tests also pass on the opposite ray; the middle direction rules
  // that out.
  if (crossStart >= 0.0 && crossEnd <= 0.0 && Along(q, midX_, midY_) > 0.0) return true;
  const double t2 = tolerance * tolerance;
  return SquaredDistance(p, {corners_[0], corners_[0]}) <= t2 ||
         SquaredDistance(p, {corners_[2], corners_[2]}) <= t2;
}

}  // namespace kanvo4::test
