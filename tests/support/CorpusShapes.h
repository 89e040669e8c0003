#pragma once

#include <vector>

#include "support/CheckerGeometry.h"
#include "support/CorpusRandom.h"

namespace kanvo4::test {

// Vertex lists of the corpus' shapes, counter-clockwise unless said.

// A simple polygon, star-shaped about `centre`: `corners` vertices at
// increasing random angles, at random distances from 0.4 to 1 times `radius`.
std::vector<Point> RandomStarShaped(CorpusRandom& random, int corners, const Point& centre,
                                    double radius);

// A regular polygon.
std::vector<Point> RegularPolygon(int corners, const Point& centre, double radius,
                                  double turn = 0.0);

// A comb: a base of height 2 under `teeth` teeth of width `width`, `gap`
// apart and `depth` high.
std::vector<Point> Comb(int teeth, double width, double gap, double depth);

// A band `width` wide wound `turns` times round the origin, `steps`
// vertices per turn on each of its two edges.
std::vector<Point> Spiral(double turns, int steps, double width);

// Axis-parallel rectangle.
std::vector<Point> Rectangle(double x0, double y0, double x1, double y1);

// The lines of a star {corners/step} drawn through its points: returned
// as the point sequence, to be closed.
std::vector<Point> StarPath(int corners, int step, const Point& centre, double radius);

// The vertices scaled by `factor` about `centre`.
std::vector<Point> Scaled(const std::vector<Point>& vertices, const Point& centre, double factor);

// The vertices turned by `degrees` about `centre`.
std::vector<Point> Rotated(const std::vector<Point>& vertices, const Point& centre, double degrees);

// A square standing on its corner: `half` from its centre to each corner.
std::vector<Point> Diamond(const Point& centre, double half);

// The point at `degrees` on a circle, as a figure's arc ends are computed.
Point OnCircle(const Point& centre, double radius, double degrees);

// The point at `degrees` on the unflattened circle of an ellipse: the circle
// of `radius` flattened by `ratio` across the direction `tilt` (degrees) and
// turned by it.
Point OnEllipse(const Point& centre, double radius, double ratio, double tilt, double degrees);

}  // namespace kanvo4::test
