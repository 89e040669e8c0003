/*
 * Gathers drawing points into a box, then turns the box into a picture's view with a margin, y
 * flipped and the longer side scaled to LONGER_SIDE_PIXELS.
 */
#include "preview/ViewBox.h"

#include <algorithm>
#include <cmath>

namespace kanvo4::preview {

void BoundingBox::Include(Vec2 p) {
  // The first point replaces the initial zeros, which would otherwise pull the origin into the
  // box.
  if (empty_) {
    minX_ = maxX_ = p.x;
    minY_ = maxY_ = p.y;
    empty_ = false;
    return;
  }
  minX_ = std::min(minX_, p.x);
  maxX_ = std::max(maxX_, p.x);
  minY_ = std::min(minY_, p.y);
  maxY_ = std::max(maxY_, p.y);
}

bool FitView(const BoundingBox& box, ViewBox& view) {
  BoundingBox shown = box;
  if (shown.IsEmpty()) shown.Include(Vec2{0.0, 0.0});
  const double longer = std::max(shown.MaxX() - shown.MinX(), shown.MaxY() - shown.MinY());
  const double margin = std::max(0.05 * longer, 1.0);
  ViewBox fitted;
  fitted.x = shown.MinX() - margin;
  // The flip makes the largest drawing y the top edge. A box 0..4 by 0..3 gets margin 1, so y =
  // -4, width 6, height 5 and 800 by 667 pixels.
  fitted.y = -shown.MaxY() - margin;
  fitted.width = (shown.MaxX() + margin) - fitted.x;
  fitted.height = (-shown.MinY() + margin) - fitted.y;
  // On failure the caller's view stays untouched.
  if (!std::isfinite(fitted.x) || !std::isfinite(fitted.y) || !std::isfinite(fitted.width) ||
      !std::isfinite(fitted.height)) {
    return false;
  }
  const double scale = LONGER_SIDE_PIXELS / std::max(fitted.width, fitted.height);
  fitted.pixelWidth = std::max(1, static_cast<int>(std::lround(fitted.width * scale)));
  fitted.pixelHeight = std::max(1, static_cast<int>(std::lround(fitted.height * scale)));
  view = fitted;
  return true;
}

}  // namespace kanvo4::preview
