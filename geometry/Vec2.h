#pragma once

#include <compare>
#include <cstdint>

namespace kanvo4 {

// A point or vector. Points are compared only through their quantised
// coordinates, x first; arithmetic is plain double.
class Vec2 {
 public:
  Vec2() = default;
  Vec2(double xValue, double yValue) : y(yValue), x(xValue) {}

  double y = 0.0;
  double x = 0.0;
};

// The tolerance-grid cell of a point. Point comparisons are comparisons of
// cells, x first; stages that compare one point with many keep the cells.
struct GridPoint {
  std::int32_t x;
  std::int32_t y;

  friend auto operator<=>(const GridPoint&, const GridPoint&) = default;
};

GridPoint OnGrid(const Vec2& p);

bool operator==(const Vec2& a, const Vec2& b);
bool operator<(const Vec2& a, const Vec2& b);
bool operator>(const Vec2& a, const Vec2& b);
bool operator<=(const Vec2& a, const Vec2& b);
bool operator>=(const Vec2& a, const Vec2& b);

// The exact order of points, x first, then y: where points a rounding apart
// are distinct (the face engine), not the grid cells' order above.
inline bool LessXThenY(const Vec2& a, const Vec2& b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

Vec2 operator+(const Vec2& a, const Vec2& b);
Vec2 operator-(const Vec2& a, const Vec2& b);

}  // namespace kanvo4
