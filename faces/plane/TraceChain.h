#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "faces/plane/Tolerances.h"

namespace kanvo4::faces {

namespace trace {

// The segment a-b as the trace measures it.
template <class Vertex>
struct Line {
  Line(Vertex from, Vertex to) : a(from), b(to) {
    ax = a->point().x();
    ay = a->point().y();
    dx = b->point().x() - ax;
    dy = b->point().y() - ay;
    const double scale = std::max({std::fabs(ax), std::fabs(ay), std::fabs(b->point().x()),
                                   std::fabs(b->point().y()), 1.0});
    limit = FACE_ON_SEGMENT * scale * std::sqrt(dx * dx + dy * dy);
  }
  // Twice the area of a, b and w: the distance of w from the line times |ab|.
  double Off(Vertex w) const {
    return std::fabs(dx * (w->point().y() - ay) - dy * (w->point().x() - ax));
  }
  double Along(Vertex v, Vertex w) const {
    return (w->point().x() - v->point().x()) * dx + (w->point().y() - v->point().y()) * dy;
  }
  Vertex a;
  Vertex b;
  double ax, ay, dx, dy, limit;
};

// A constrained edge leaving a vertex, and its far end.
template <class Edge, class Vertex>
struct Option {
  double off;
  Edge edge;
  Vertex end;
  bool sideways = false;
};

// The constrained edges from v that go forward (or reach b); with `within`, only those whose far end lies on the line, and
// with `sideways` too those that move along it by less than a rounding
// (between two crossings a rounding apart, or across it to a crossing beside
// an end), never two of them in a row.
template <class Triangulation, class Vertex, class Options>
void OptionsAt(const Triangulation& t, const Line<Vertex>& line, Vertex v, Vertex previous,
               bool within, bool sideways, Options& options) {
  auto around = t.incident_edges(v);
  const auto first = around;
  do {
    const typename Triangulation::Edge e = *around;
    if (t.is_infinite(e) || !e.first->is_constrained(e.second)) {
      continue;
    }
    const Vertex p = e.first->vertex(Triangulation::ccw(e.second));
    const Vertex w = p == v ? e.first->vertex(Triangulation::cw(e.second)) : p;
    if (w == line.b) {
      options.push_back({-1.0, e, w});
      continue;
    }
    if (w == previous) {
      continue;
    }
    const double off = line.Off(w);
    const double along = line.Along(v, w);
    if (!within) {
      if (along > 0.0) options.push_back({off, e, w, false});
    } else if (off <= line.limit) {
      // Steps along the line shorter than a rounding go either way.
      const bool across = std::fabs(along) <= line.limit;
      if (across ? sideways : along > 0.0) options.push_back({off, e, w, across});
    }
  } while (++around != first);
}

// The chain along vertices on the line, trying the next nearest edge where
// one leads nowhere: a vertex within a rounding of the line that is not the
// segment's own (a tangent's corner beside a line) can look nearer than the
// segment's next vertex.
template <class Triangulation>
bool TraceOnLine(const Triangulation& t, const Line<typename Triangulation::Vertex_handle>& line,
                 std::size_t maxSteps, std::vector<typename Triangulation::Edge>& edges) {
  using Vertex = typename Triangulation::Vertex_handle;
  using Edge = typename Triangulation::Edge;
  struct Frame {
    Vertex v;
    std::size_t begin;
    std::size_t next;
    std::size_t end;
  };
  std::vector<Option<Edge, Vertex>> options;
  std::vector<Frame> frames;
  const auto push = [&](Vertex v, Vertex previous, bool cameSideways) {
    const std::size_t begin = options.size();
    OptionsAt(t, line, v, previous, true, !cameSideways, options);
    std::stable_sort(options.begin() + static_cast<std::ptrdiff_t>(begin), options.end(),
                     [](const auto& p, const auto& q) { return p.off < q.off; });
    frames.push_back({v, begin, begin, options.size()});
  };
  push(line.a, Vertex(), false);
  for (std::size_t step = 0; !frames.empty();) {
    Frame& frame = frames.back();
    if (frame.next == frame.end) {
      options.resize(frame.begin);
      frames.pop_back();
      if (!edges.empty()) edges.pop_back();
      continue;
    }
    const Option<Edge, Vertex> option = options[frame.next++];
    edges.push_back(option.edge);
    if (option.end == line.b) return true;
    if (++step >= maxSteps) return false;
    push(option.end, frame.v, option.sideways);
  }
  return false;
}

}  // namespace trace

// Takes a constrained triangulation (CGAL's interface) and a segment's two
// end vertices, the segment laid in it as a constraint. Gives, in `edges`,
// the constrained edges it was cut into, in order from `a` to `b`; false
// (and a partial list) when it cannot be followed within `maxSteps` edges.
// The segment's own vertices lie on the line a-b within a rounding, while
// the edges of anything crossing there leave it at an angle: the chain is
// looked for through such vertices first. Where there is none (a segment
// the triangulation bent), each next edge is the constrained one that goes
// forward and whose far end lies nearest the line a-b.
template <class Triangulation>
bool TraceChain(const Triangulation& t, typename Triangulation::Vertex_handle a,
                typename Triangulation::Vertex_handle b, std::size_t maxSteps,
                std::vector<typename Triangulation::Edge>& edges) {
  using Vertex = typename Triangulation::Vertex_handle;
  using Edge = typename Triangulation::Edge;
  const trace::Line<Vertex> line(a, b);
  edges.clear();
  if (trace::TraceOnLine(t, line, maxSteps, edges)) {
    return true;
  }
  edges.clear();
  std::vector<trace::Option<Edge, Vertex>> options;
  Vertex v = a;
  Vertex previous;
  for (std::size_t step = 0; v != b; ++step) {
    if (step == maxSteps) {
      return false;
    }
    options.clear();
    trace::OptionsAt(t, line, v, previous, false, false, options);
    if (options.empty()) {
      return false;
    }
    const auto best = std::min_element(options.begin(), options.end(),
                                       [](const auto& p, const auto& q) { return p.off < q.off; });
    edges.push_back(best->edge);
    previous = v;
    v = best->end;
  }
  return true;
}

}  // namespace kanvo4::faces
