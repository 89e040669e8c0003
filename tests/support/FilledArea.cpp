#include "support/FilledArea.h"

#include <algorithm>
#include <cmath>

#include "support/FaceRings.h"
#include "support/SnapEnds.h"

namespace kanvo4::test {

namespace {

// The polylines stray at most this fraction of the figure's size from their arcs.
constexpr double kArcStray = 2e-6;
constexpr double kMostArcParts = 512.0;

// The piece as `parts` straight pieces from its chord's first end to its second.
void AddPolyline(const FigureArc& arc, double parts, std::vector<Segment>& segments) {
  Point from = arc.first;
  const auto count = static_cast<int>(parts);
  for (int j = 1; j <= count; ++j) {
    const double angle = arc.startRadians + arc.sweepRadians * j / parts;
    const Point to = j == count ? arc.second
                                : Point{arc.centre.x + arc.radius * std::cos(angle),
                                        arc.centre.y + arc.radius * std::sin(angle)};
    segments.push_back({from, to});
    from = to;
  }
}

}  // namespace

FilledArea::FilledArea(const CheckerFigure& figure, double snap, double scale) {
  const double stray = kArcStray * std::max(scale, 1.0);
  std::vector<Segment> drawn = figure.lines;
  for (const FigureArc& arc : figure.arcs) {
    const double radius = std::abs(arc.radius);
    const double sweep = std::abs(arc.sweepRadians);
    // A chord of angle a strays r (1 - cos(a / 2)), about r a^2 / 8.
    const double parts =
        std::clamp(std::ceil(sweep * std::sqrt(radius / (8.0 * stray))), 1.0, kMostArcParts);
    AddPolyline(arc, parts, drawn);
    const double part = sweep / parts;
    band_ = std::max(band_, radius * (1.0 - std::cos(part / 2.0)));
    arcs_.emplace_back(arc.centre, arc.radius, arc.startRadians, arc.sweepRadians);
  }
  segments_ = SnapEnds(drawn, snap);
  boundary_ = FaceOuterRingEdges(segments_);
}

bool FilledArea::Contains(const Point& p) const {
  bool inside = false;
  for (const Segment& s : boundary_) {
    if ((s.a.y > p.y) != (s.b.y > p.y)) {
      const double x = s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x);
      if (x > p.x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace kanvo4::test
