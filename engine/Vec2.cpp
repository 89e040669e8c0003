/*
 * Compares points by their grid cell and adds or subtracts them as plain doubles. Each comparison
 * quantises both points first, then lets x decide and looks at y only when the x cells are equal.
 * All five share that grid, so exactly one of <, == and > holds for two points.
 */
#include "engine/Vec2.h"

#include <cstdint>

#include "engine/Quantise.h"

namespace kanvo4 {

namespace {

struct GridPoint {
  std::int32_t x;
  std::int32_t y;
};

// Whole cells keep the order fit for sorting; a plain distance tolerance would not, since a near b
// and b near c does not put a near c.
GridPoint OnGrid(const Vec2& p) { return {Quantise(p.x), Quantise(p.y)}; }

}  // namespace

bool operator==(const Vec2& a, const Vec2& b) {
  const GridPoint qa = OnGrid(a);
  const GridPoint qb = OnGrid(b);
  return qa.x == qb.x && qa.y == qb.y;
}

bool operator<(const Vec2& a, const Vec2& b) {
  const GridPoint qa = OnGrid(a);
  const GridPoint qb = OnGrid(b);
  return qa.x < qb.x || (qa.x == qb.x && qa.y < qb.y);
}

bool operator>(const Vec2& a, const Vec2& b) {
  const GridPoint qa = OnGrid(a);
  const GridPoint qb = OnGrid(b);
  return qa.x > qb.x || (qa.x == qb.x && qa.y > qb.y);
}

bool operator<=(const Vec2& a, const Vec2& b) {
  const GridPoint qa = OnGrid(a);
  const GridPoint qb = OnGrid(b);
  return qa.x < qb.x || (qa.x == qb.x && qa.y <= qb.y);
}

bool operator>=(const Vec2& a, const Vec2& b) {
  const GridPoint qa = OnGrid(a);
  const GridPoint qb = OnGrid(b);
  return qa.x > qb.x || (qa.x == qb.x && qa.y >= qb.y);
}

Vec2 operator+(const Vec2& a, const Vec2& b) { return Vec2(a.x + b.x, a.y + b.y); }

Vec2 operator-(const Vec2& a, const Vec2& b) { return Vec2(a.x - b.x, a.y - b.y); }

}  // namespace kanvo4
