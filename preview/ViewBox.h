#pragma once

#include "geometry/Vec2.h"

namespace kanvo4::preview {

// The smallest axis-parallel box around the points given to it.
class BoundingBox {
 public:
  void Include(Vec2 p);
  bool IsEmpty() const { return empty_; }
  double MinX() const { return minX_; }
  double MinY() const { return minY_; }
  double MaxX() const { return maxX_; }
  double MaxY() const { return maxY_; }

 private:
  bool empty_ = true;
  double minX_ = 0.0;
  double minY_ = 0.0;
  double maxX_ = 0.0;
  double maxY_ = 0.0;
};

// The part of the plane a picture shows, in picture coordinates (y down,
// so y = -drawing y), and the picture's size in pixels.
struct ViewBox {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

inline constexpr int LONGER_SIDE_PIXELS = 800;

// The box with a margin of 5 % of its longer side, at least 1 unit; an
// empty box shows the square around the origin. False when the view's
// numbers would not be finite.
bool FitView(const BoundingBox& box, ViewBox& view);

}  // namespace kanvo4::preview
