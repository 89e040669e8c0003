/*
 * Each comparison quantises both operands afresh through OnGrid, so equality and ordering agree
 * with each other and points that differ as doubles may compare equal; sums and differences work
 * on the unrounded coordinates.
 */
#include "geometry/Vec2.h"

#include <cstdint>

#include "geometry/Quantise.h"

namespace kanvo4 {

GridPoint OnGrid(const Vec2& p) { return {Quantise(p.x), Quantise(p.y)}; }

bool operator==(const Vec2& a, const Vec2& b) { return OnGrid(a) == OnGrid(b); }
bool operator<(const Vec2& a, const Vec2& b) { return OnGrid(a) < OnGrid(b); }
bool operator>(const Vec2& a, const Vec2& b) { return OnGrid(a) > OnGrid(b); }
bool operator<=(const Vec2& a, const Vec2& b) { return OnGrid(a) <= OnGrid(b); }
bool operator>=(const Vec2& a, const Vec2& b) { return OnGrid(a) >= OnGrid(b); }

Vec2 operator+(const Vec2& a, const Vec2& b) { return Vec2(a.x + b.x, a.y + b.y); }

Vec2 operator-(const Vec2& a, const Vec2& b) { return Vec2(a.x - b.x, a.y - b.y); }

}  // namespace kanvo4
