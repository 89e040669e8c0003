#pragma once

namespace kanvo4::preview {

// A point of the drawing, y pointing up.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace kanvo4::preview
