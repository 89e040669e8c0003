/*
 * Builds the corpus' shapes as plain vertex lists, without repeating the first vertex at the end.
 * The round shapes place their points through Polar, in radians; functions that take degrees
 * convert first. Random numbers are drawn only in RandomStarShaped, so the other shapes depend on
 * their arguments alone.
 */
#include "support/CorpusShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kanvo4::test {

namespace {

Point Polar(const Point& centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace

std::vector<Point> RandomStarShaped(CorpusRandom& random, int corners, const Point& centre,
                                    double radius) {
  std::vector<double> angles;
  for (int i = 0; i < corners; ++i) {
    // One angle in each equal sector keeps the angles apart and increasing.
    const double sector = 2.0 * std::numbers::pi / corners;
    // With 5 corners a sector is 72 degrees, so corner 1 falls between 79.2 and 136.8, and
    // neighbours stay at least a fifth of a sector apart.
    angles.push_back(sector * (i + random.Uniform(0.1, 0.9)));
  }
  std::vector<Point> vertices;
  // The radii are drawn after all the angles; merging the two loops would give other polygons for
  // the same seed.
  for (const double angle : angles) {
    vertices.push_back(Polar(centre, radius * random.Uniform(0.4, 1.0), angle));
  }
  return vertices;
}

std::vector<Point> RegularPolygon(int corners, const Point& centre, double radius, double turn) {
  std::vector<Point> vertices;
  for (int i = 0; i < corners; ++i) {
    vertices.push_back(Polar(centre, radius, turn + 2.0 * std::numbers::pi * i / corners));
  }
  return vertices;
}

std::vector<Point> Comb(int teeth, double width, double gap, double depth) {
  const double length = teeth * width + (teeth - 1) * gap;
  std::vector<Point> vertices{{0.0, 0.0}, {length, 0.0}};
  // The base ran left to right, so the teeth are walked right to left to keep the outline
  // counter-clockwise. With 3 teeth of width 2 and gap 1, the length is 8 and the left sides are
  // at 6, 3 and 0.
  for (int i = teeth - 1; i >= 0; --i) {
    const double left = i * (width + gap);
    vertices.push_back({left + width, 2.0 + depth});
    vertices.push_back({left, 2.0 + depth});
    if (i > 0) {
      vertices.push_back({left, 2.0});
      vertices.push_back({left - gap, 2.0});
    }
  }
  // The first tooth's left side runs down to the base's start.
  return vertices;
}

std::vector<Point> Spiral(double turns, int steps, double width) {
  std::vector<Point> outer;
  std::vector<Point> inner;
  // A part step is cut off: 2.5 turns of 8 steps give 20, hence 21 points on each edge.
  const int count = static_cast<int>(turns * steps);
  // The band takes up one width of this, which leaves 1.5 widths free between windings.
  const double pitch = 2.5 * width;  // distance between windings
  for (int i = 0; i <= count; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / steps;
    const double radius = width + pitch * angle / (2.0 * std::numbers::pi);
    outer.push_back(Polar({0.0, 0.0}, radius + width, angle));
    inner.push_back(Polar({0.0, 0.0}, radius, angle));
  }
  std::reverse(outer.begin(), outer.end());
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;  // clockwise: outer edge back in, inner edge out
}

std::vector<Point> Rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Point> StarPath(int corners, int step, const Point& centre, double radius) {
  // For 5 corners and step 2 the path takes points 0, 2, 4, 1, 3, with point 0 at the top.
  const std::vector<Point> points = RegularPolygon(corners, centre, radius, std::numbers::pi / 2.0);
  std::vector<Point> path;
  // Corners and step share no factor, so one path visits every point.
  for (int i = 0, at = 0; i < corners; ++i, at = (at + step) % corners) {
    path.push_back(points[static_cast<std::size_t>(at)]);
  }
  return path;
}

std::vector<Point> Scaled(const std::vector<Point>& vertices, const Point& centre, double factor) {
  std::vector<Point> scaled;
  for (const Point& p : vertices) {
    scaled.push_back({centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor});
  }
  return scaled;
}

std::vector<Point> Rotated(const std::vector<Point>& vertices, const Point& centre,
                           double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  std::vector<Point> turned;
  for (const Point& p : vertices) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    turned.push_back({centre.x + c * dx - s * dy, centre.y + s * dx + c * dy});
  }
  return turned;
}

std::vector<Point> Diamond(const Point& centre, double half) {
  return {{centre.x, centre.y - half},
          {centre.x + half, centre.y},
          {centre.x, centre.y + half},
          {centre.x - half, centre.y}};
}

Point OnCircle(const Point& centre, double radius, double degrees) {
  return Polar(centre, radius, degrees * (std::numbers::pi / 180.0));
}

Point OnEllipse(const Point& centre, double radius, double ratio, double tilt, double degrees) {
  const Point flat = OnCircle({0.0, 0.0}, radius, degrees);
  // Flattening must come before the turn, as the ratio acts across the tilted axis: radius 2,
  // ratio 0.5, tilt 90 and 90 degrees go from (0, 2) to (0, 1) to (-1, 0) about the centre.
  return Rotated({{centre.x + flat.x, centre.y + flat.y * ratio}}, centre, tilt).front();
}

}  // namespace kanvo4::test
