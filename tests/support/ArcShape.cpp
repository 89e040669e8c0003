#include "support/ArcShape.h"

#include <algorithm>
#include <cmath>

namespace kanvo4::test {

namespace {

// Wider pieces have their tangents meet too far away to be a useful corner.
constexpr double kWidestTangentSweep = 3.0;

}  // namespace

ArcShape::ArcShape(const Point& centre, double radius, double startRadians, double sweepRadians)
    : centre_(centre), radius_(std::abs(radius)) {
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
  chordDistance_ = radius_ * halfCos;
  hasTangents_ = sweepRadians < kWidestTangentSweep;
  const Point first{centre.x + radius_ * startX_, centre.y + radius_ * startY_};
  const Point second{centre.x + radius_ * endX_, centre.y + radius_ * endY_};
  Point apex{centre.x + radius_ * midX_, centre.y + radius_ * midY_};
  if (hasTangents_) {
    apex = {centre.x + radius_ / halfCos * midX_, centre.y + radius_ / halfCos * midY_};
  }
  corners_ = {first, apex, second};
}

double ArcShape::Along(const Point& p, double ux, double uy) const {
  return (p.x - centre_.x) * ux + (p.y - centre_.y) * uy;
}

bool ArcShape::InSegment(const Point& p) const {
  const double dx = p.x - centre_.x;
  const double dy = p.y - centre_.y;
  return dx * dx + dy * dy < radius_ * radius_ && Along(p, midX_, midY_) > chordDistance_;
}

bool ArcShape::InTangentCorner(const Point& p) const {
  if (!hasTangents_) return false;
  const double dx = p.x - centre_.x;
  const double dy = p.y - centre_.y;
  return dx * dx + dy * dy > radius_ * radius_ && Along(p, midX_, midY_) > chordDistance_ &&
         Along(p, startX_, startY_) < radius_ && Along(p, endX_, endY_) < radius_;
}

bool ArcShape::NearArc(const Point& p, double tolerance) const {
  const double distance = std::hypot(p.x - centre_.x, p.y - centre_.y);
  if (std::abs(distance - radius_) > tolerance) return false;
  // Within the piece's wedge, or near one of its ends.
  const double crossStart = startX_ * (p.y - centre_.y) - startY_ * (p.x - centre_.x);
  const double crossEnd = endX_ * (p.y - centre_.y) - endY_ * (p.x - centre_.x);
  if (crossStart >= 0.0 && crossEnd <= 0.0 && Along(p, midX_, midY_) > 0.0) return true;
  const double t2 = tolerance * tolerance;
  return SquaredDistance(p, {corners_[0], corners_[0]}) <= t2 ||
         SquaredDistance(p, {corners_[2], corners_[2]}) <= t2;
}

}  // namespace kanvo4::test
