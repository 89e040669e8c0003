#pragma once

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

bool operator==(const Vec2& a, const Vec2& b);
bool operator<(const Vec2& a, const Vec2& b);
bool operator>(const Vec2& a, const Vec2& b);
bool operator<=(const Vec2& a, const Vec2& b);
bool operator>=(const Vec2& a, const Vec2& b);

Vec2 operator+(const Vec2& a, const Vec2& b);
Vec2 operator-(const Vec2& a, const Vec2& b);

}  // namespace kanvo4
