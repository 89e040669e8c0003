/*
 * Finds the outer outline of each connected group of segments with a CGAL arrangement. Inserting
 * the segments splits them exactly where they meet; the holes of each face are then the outer
 * walks of the components lying in it, and their edges are collected, with coordinates rounded to
 * doubles only on output.
 */
#include "support/OuterBoundary.h"

#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <cmath>

namespace kanvo4::test {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Traits = CGAL::Arr_segment_traits_2<Kernel>;
using Arrangement = CGAL::Arrangement_2<Traits>;

Point ToPoint(const Kernel::Point_2& p) { return {CGAL::to_double(p.x()), CGAL::to_double(p.y())}; }

// A component's outer walk is the inner boundary (hole) of the face that
// holds the component; an edge with that face on both sides is walked twice.
void AddOuterWalk(Arrangement::Ccb_halfedge_const_circulator walk,
                  Arrangement::Face_const_handle face, std::vector<Segment>& edges) {
  auto edge = walk;
  // A circulator has no end position, so the walk stops when it is back at its start. A line
  // hanging outward from a square's corner has the outer face on both sides and is dropped.
  do {
    if (edge->twin()->face() != face) {
      edges.push_back({ToPoint(edge->source()->point()), ToPoint(edge->target()->point())});
    }
  } while (++edge != walk);
}

}  // namespace

std::vector<Segment> OuterBoundaryEdges(const std::vector<Segment>& segments) {
  std::vector<Traits::X_monotone_curve_2> curves;
  for (const Segment& s : segments) {
    const bool finite = std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(s.b.x) &&
                        std::isfinite(s.b.y);
    // The exact kernel cannot hold infinities or NaN, and the segment traits need two distinct
    // ends.
    if (!finite || (s.a.x == s.b.x && s.a.y == s.b.y)) continue;
    curves.emplace_back(Kernel::Point_2(s.a.x, s.a.y), Kernel::Point_2(s.b.x, s.b.y));
  }
  Arrangement arrangement;
  CGAL::insert(arrangement, curves.begin(), curves.end());
  std::vector<Segment> edges;
  for (auto face = arrangement.faces_begin(); face != arrangement.faces_end(); ++face) {
    for (auto hole = face->holes_begin(); hole != face->holes_end(); ++hole) {
      AddOuterWalk(*hole, face, edges);
    }
  }
  return edges;
}

}  // namespace kanvo4::test
