/*
 * Cuts evenly spaced parallel lines to the inside of a convex polygon or a disc. Both hatchers
 * take a unit vector t along the lines and its normal n, step along n to one base point per line,
 * and turn two distances along t into the ends of a segment. For the polygon those distances come
 * from clipping the line against every side; for the disc they follow from the radius.
 */
#include "tools/Hatching.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kanvo4::test {

namespace {

Point Direction(double degrees) {
  const double angle = degrees * (std::numbers::pi / 180.0);
  return {std::cos(angle), std::sin(angle)};
}

double Cross(const Point& a, const Point& b) { return a.x * b.y - a.y * b.x; }

Point Along(const Point& from, const Point& direction, double distance) {
  return {from.x + distance * direction.x, from.y + distance * direction.y};
}

// The part of the line through `base` along `t` inside the polygon, as the
// interval of distances from `base`; empty when low >= high.
std::pair<double, double> Clip(const std::vector<Point>& convex, const Point& base,
                               const Point& t) {
  // Starts with the whole line; a side can only raise low or lower high, so the order of the sides
  // does not matter.
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < convex.size(); ++i) {
    const Point& a = convex[i];
    const Point& b = convex[(i + 1) % convex.size()];
    const Point edge{b.x - a.x, b.y - a.y};
    // Inside while cross(edge, base + s t - a) >= 0.
    const double offset = Cross(edge, {base.x - a.x, base.y - a.y});
    const double slope = Cross(edge, t);
    // The line enters the side's inner half-plane here and leaves it where slope is negative. In a
    // square from (0, 0) to (10, 10), with base (0, 5) and t (1, 0), the left side gives low 0 and
    // the right side -100 / -10, high 10.
    if (slope > 0.0) {
      low = std::max(low, -offset / slope);
    } else if (slope < 0.0) {
      high = std::min(high, -offset / slope);
    } else if (offset < 0.0) {
      // Parallel to this side and outside it, so the line misses the polygon; the caller drops the
      // interval because low is not below high.
      return {0.0, 0.0};
    }
  }
  return {low, high};
}

}  // namespace

std::vector<Segment> HatchPolygon(const std::vector<Point>& convex, double degrees, int lines) {
  const Point t = Direction(degrees);
  const Point n{-t.y, t.x};
  double least = std::numeric_limits<double>::infinity();
  double most = -least;
  for (const Point& p : convex) {
    least = std::min(least, p.x * n.x + p.y * n.y);
    most = std::max(most, p.x * n.x + p.y * n.y);
  }
  std::vector<Segment> hatch;
  for (int k = 0; k < lines; ++k) {
    // Lines run through the middles of equal strips, so none lies on the extreme corners: an
    // extent of 0 to 10 with 5 lines gives 1, 3, 5, 7 and 9.
    const Point base = Along({0.0, 0.0}, n, least + (most - least) * (k + 0.5) / lines);
    const auto [low, high] = Clip(convex, base, t);
    if (low < high) hatch.push_back({Along(base, t, low), Along(base, t, high)});
  }
  return hatch;
}

std::vector<Segment> HatchDisc(const Point& centre, double radius, double degrees, int lines) {
  const Point t = Direction(degrees);
  const Point n{-t.y, t.x};
  std::vector<Segment> hatch;
  for (int k = 0; k < lines; ++k) {
    // Strip middles again, from -radius to radius: radius 5 with 5 lines gives -4, -2, 0, 2 and 4.
    // The offset stays within the radius, which keeps the root below real; at -4 half the chord is
    // 3.
    const double offset = radius * (2.0 * (k + 0.5) / lines - 1.0);
    const double half = std::sqrt(radius * radius - offset * offset);
    const Point base = Along(centre, n, offset);
    hatch.push_back({Along(base, t, -half), Along(base, t, half)});
  }
  return hatch;
}

}  // namespace kanvo4::test
