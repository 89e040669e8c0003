#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace kanvo4::faces {

// Takes a constrained triangulation (CGAL's interface) and a segment's two
// end vertices, the segment laid in it as a constraint. Gives, in `edges`,
// the constrained edges it was cut into, in order from `a` to `b`; false
// (and a partial list) when it cannot be followed within `maxSteps` edges.
// At each vertex the next edge is the constrained one that goes forward and
// whose far end lies nearest the line a-b: crossing points are rounded, so
// the segment's own vertices lie on that line only within a rounding, while
// the edges of anything crossing there leave it at an angle.
template <class Triangulation>
bool TraceChain(const Triangulation& t, typename Triangulation::Vertex_handle a,
                typename Triangulation::Vertex_handle b, std::size_t maxSteps,
                std::vector<typename Triangulation::Edge>& edges) {
  using Vertex = typename Triangulation::Vertex_handle;
  const double ax = a->point().x();
  const double ay = a->point().y();
  const double dx = b->point().x() - ax;
  const double dy = b->point().y() - ay;
  Vertex v = a;
  Vertex previous;
  for (std::size_t step = 0; v != b; ++step) {
    if (step == maxSteps) {
      return false;
    }
    typename Triangulation::Edge best;
    Vertex bestEnd;
    double bestOff = 0.0;
    auto around = t.incident_edges(v);
    const auto first = around;
    do {
      const typename Triangulation::Edge e = *around;
      if (t.is_infinite(e) || !e.first->is_constrained(e.second)) {
        continue;
      }
      const Vertex p = e.first->vertex(Triangulation::ccw(e.second));
      const Vertex w = p == v ? e.first->vertex(Triangulation::cw(e.second)) : p;
      if (w == b) {
        best = e;
        bestEnd = w;
        break;
      }
      const double wx = w->point().x();
      const double wy = w->point().y();
      const double ahead = (wx - v->point().x()) * dx + (wy - v->point().y()) * dy;
      const double off = std::fabs(dx * (wy - ay) - dy * (wx - ax));
      if (w != previous && ahead > 0.0 && (bestEnd == Vertex() || off < bestOff)) {
        best = e;
        bestEnd = w;
        bestOff = off;
      }
    } while (++around != first);
    if (bestEnd == Vertex()) {
      return false;
    }
    edges.push_back(best);
    previous = v;
    v = bestEnd;
  }
  return true;
}

}  // namespace kanvo4::faces
