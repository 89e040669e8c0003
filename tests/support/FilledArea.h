#pragma once

#include <vector>

#include "support/ArcShape.h"
#include "support/CheckerFigure.h"
#include "support/CheckerGeometry.h"
#include "support/JoinRule.h"

namespace kanvo4::test {

// The area a figure encloses, as drawn: every line, and every arc piece as
// its circle's or ellipse's curve (a polyline within ArcBand() of it). The
// faces they leave are those where crossings divide, ends join and curves
// that touch without crossing pass each other; the points enclosed by an
// odd number of bounded faces' outer rings are filled (see
// FaceOuterRingEdges). Where coarse chords would cross while their circles
// do not (or meet where the circles cross), the curve decides, as a user
// sees it.
class FilledArea {
 public:
  // Decides the joining contract (JoinRule.h) the rule's way: it joins the
  // ends of lines and arc pieces (see SnapEnds) and bends a line or a
  // polyline through an end (see CutAtNearEnds); an arc that comes within
  // its reach of an end, a line or another circle or ellipse gets a corner
  // there that meets it. The rule notes whether
  // any case was undecided. `scale` is the figure's size, for how closely
  // the polylines follow the arcs.
  FilledArea(const CheckerFigure& figure, JoinRule& rule, double scale);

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
