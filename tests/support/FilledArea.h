#pragma once

#include <vector>

#include "support/ArcShape.h"
#include "support/CheckerFigure.h"
#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The area a figure encloses, as drawn: every line, and every arc piece as
// its curve (a polyline within ArcBand() of it), split where they cross,
// touch or overlap: the points enclosed by an odd number of bounded faces'
// outer rings (see FaceOuterRingEdges). Where coarse chords would cross
// while their circles do not (or meet where the circles cross), the curve
// decides, as a user sees it.
class FilledArea {
 public:
  // `snap` joins segment ends that close (see SnapEnds); `scale` is the
  // figure's size, for how closely the polylines follow the arcs.
  FilledArea(const CheckerFigure& figure, double snap, double scale);

  bool Contains(const Point& p) const;

  // How far the polylines may stray from their arcs: samples this close to
  // an arc are not weighed.
  double ArcBand() const { return band_; }

  // The edges of all outer rings: a point is filled when a ray from it
  // crosses them an odd number of times.
  const std::vector<Segment>& Boundary() const { return boundary_; }
  const std::vector<Segment>& Segments() const { return segments_; }
  const std::vector<ArcShape>& Arcs() const { return arcs_; }

 private:
  std::vector<Segment> segments_;
  std::vector<Segment> boundary_;
  std::vector<ArcShape> arcs_;
  double band_ = 0.0;
};

}  // namespace kanvo4::test
