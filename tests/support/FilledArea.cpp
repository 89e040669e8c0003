#include "support/FilledArea.h"

#include <algorithm>
#include <cmath>

#include "support/OuterBoundary.h"
#include "support/SnapEnds.h"

namespace kanvo4::test {

FilledArea::FilledArea(const CheckerFigure& figure, double snap, double scale)
    : segments_(SnapEnds(figure.Segments(), snap)), probe_(1e-8 * std::max(scale, 1.0)) {
  boundary_ = OuterBoundaryEdges(segments_);
  for (std::size_t i = 0; i < figure.arcs.size(); ++i) {
    const FigureArc& arc = figure.arcs[i];
    arcs_.emplace_back(arc.centre, arc.radius, arc.startRadians, arc.sweepRadians);
    chords_.push_back(segments_[figure.lines.size() + i]);
  }
  std::array<std::int8_t, kProbes> unknown;
  unknown.fill(-1);
  chordOnBoundary_.assign(arcs_.size(), unknown);
}

bool FilledArea::ChordsContain(const Point& p) const {
  bool inside = false;
  for (const Segment& s : boundary_) {
    if ((s.a.y > p.y) != (s.b.y > p.y)) {
      const double x = s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x);
      if (x > p.x) inside = !inside;
    }
  }
  return inside;
}

bool FilledArea::ArcFlips(std::size_t arc, const Point& p) const {
  const Segment& chord = chords_[arc];
  const double dx = chord.b.x - chord.a.x;
  const double dy = chord.b.y - chord.a.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0.0)) return false;
  // The chord's stretch nearest to p, probed once at its middle.
  const double t =
      std::clamp(((p.x - chord.a.x) * dx + (p.y - chord.a.y) * dy) / (length * length), 0.0, 1.0);
  const auto slot =
      std::min(static_cast<std::size_t>(t * static_cast<double>(kProbes)), kProbes - 1);
  std::int8_t& known = chordOnBoundary_[arc][slot];
  if (known < 0) {
    const double at = (static_cast<double>(slot) + 0.5) / static_cast<double>(kProbes);
    const Point middle{chord.a.x + at * dx, chord.a.y + at * dy};
    const double nx = -dy / length * probe_;
    const double ny = dx / length * probe_;
    known = ChordsContain({middle.x + nx, middle.y + ny}) !=
                    ChordsContain({middle.x - nx, middle.y - ny})
                ? 1
                : 0;
  }
  return known == 1;
}

bool FilledArea::Contains(const Point& p) const {
  bool inside = ChordsContain(p);
  for (std::size_t i = 0; i < arcs_.size(); ++i) {
    if (arcs_[i].InSegment(p) && ArcFlips(i, p)) inside = !inside;
  }
  return inside;
}

}  // namespace kanvo4::test
