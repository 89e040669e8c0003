#pragma once

#include <cstddef>
#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// A curve drawn along an edge: one line of the figure, or all arcs of one
// circle or ellipse. `forwards` when the edge runs the curve's way (a line
// from its first end to its second, an arc counter-clockwise).
struct EdgeCurve {
  std::size_t curve = 0;
  bool forwards = true;

  friend bool operator==(const EdgeCurve&, const EdgeCurve&) = default;
};

// One edge of the noded figure, between two vertices, with the curves drawn
// along it. An edge that two curves run along carries both.
struct DrawnEdge {
  std::size_t from = 0;
  std::size_t to = 0;
  std::vector<EdgeCurve> curves;
};

// Which edges at one vertex meet there, given for each edge, in
// counter-clockwise order, its curves, `forwards` when the edge leaves the
// vertex the curve's way. A curve that leaves both ways goes on through the
// vertex and passes whatever it does not cross; a curve that leaves one way
// only ends there. Edges leaving one way along one curve run along one
// another (arcs of one circle overlapping, their polylines cut at other
// places): they are one. All ends meet, and an odd number of ends (a T)
// meets everything there; ends on edges that bound no face (`bounds`
// false: a stray line drawn from a T, a tail) are not counted. Groups that
// share an edge, or interleave around the vertex (they cross), are one.
// Gives each edge the smallest index of its group's edges.
std::vector<std::size_t> GroupsAtVertex(const std::vector<std::vector<EdgeCurve>>& leaving,
                                        const std::vector<bool>& bounds = {});

// The edges of every bounded face's outer ring. The faces are traced with
// each vertex split into its groups (see GroupsAtVertex), so that curves
// touching there pass each other; edges with the same face on both sides
// (tails, stray lines, bridges) belong to no face; a face's boundary that
// comes back to a vertex in a group it has passed is split there into rings,
// and the rings that turn counter-clockwise are outer rings. A point
// crossed by the result an odd number of times to its right is filled.
std::vector<Segment> OuterRingEdges(const std::vector<Point>& vertices,
                                    const std::vector<DrawnEdge>& edges);

}  // namespace kanvo4::test
