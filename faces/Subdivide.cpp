// The one file that compiles the triangulation library: everything else
// works on the plain Subdivision it gives.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/MP_Float.h>
#include <CGAL/Quotient.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <map>
#include <set>
#include <numeric>
#include <utility>

#include "faces/CloseEnds.h"
#include "faces/CutSegments.h"
#include "faces/Subdivision.h"

namespace kanvo4::faces {

namespace {

// The kernel under a name of our own, so that the crossing below is the one
// the triangulation finds for it.
struct Kernel : CGAL::Exact_predicates_inexact_constructions_kernel {};
using Point = Kernel::Point_2;

// Where two constraints cross, when the rounded crossing lies outside both
// triangles at it. CGAL 5.5's own exact crossing has a wrong sign (a point
// far off, or without GMP not a number at all); the triangulation takes this
// one instead, found through its argument (the kernel) as a better match.
// Exact sums and products, one rounding at the end.
Point almost_exact_intersection(const Kernel&, const Point& a, const Point& b, const Point& c,
                                const Point& d) {
  using CGAL::MP_Float;
  const MP_Float abx = MP_Float(b.x()) - MP_Float(a.x());
  const MP_Float aby = MP_Float(b.y()) - MP_Float(a.y());
  const MP_Float cdx = MP_Float(d.x()) - MP_Float(c.x());
  const MP_Float cdy = MP_Float(d.y()) - MP_Float(c.y());
  const MP_Float acx = MP_Float(c.x()) - MP_Float(a.x());
  const MP_Float acy = MP_Float(c.y()) - MP_Float(a.y());
  // a + t (b - a) with t = det(c - a, d - c) / det(b - a, d - c).
  const MP_Float num = acx * cdy - acy * cdx;
  const MP_Float den = abx * cdy - aby * cdx;
  if (CGAL::is_zero(den)) {
    return CGAL::midpoint(c, d);
  }
  const MP_Float x = MP_Float(a.x()) * den + num * abx;
  const MP_Float y = MP_Float(a.y()) * den + num * aby;
  return Point(CGAL::to_double(CGAL::Quotient<MP_Float>(x, den)),
               CGAL::to_double(CGAL::Quotient<MP_Float>(y, den)));
}

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<
    Kernel, CGAL::Triangulation_face_base_with_info_2<std::int32_t, Kernel>>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact predicates with crossing constraints; the "plus" layer keeps each
// segment's chain of vertices, which tells the faces along every segment.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using Triangulation = CGAL::Constrained_triangulation_plus_2<Cdt>;
using VertexHandle = Triangulation::Vertex_handle;
using FaceHandle = Triangulation::Face_handle;
using ConstraintId = Triangulation::Constraint_id;

constexpr std::int32_t NO_FACE = -1;
constexpr std::int32_t UNBOUNDED_FACE = 0;
// Rounds of moving ends onto nearby segments; one is the rule, more are
// needed only where several ends crowd one segment.
constexpr int SNAP_ROUNDS = 4;

Point ToPoint(const Vec2& v) { return Point(v.x, v.y); }
Vec2 ToVec2(const Point& p) { return Vec2(p.x(), p.y()); }

bool Less(const Point& a, const Point& b) {
  return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

// The distinct ends of the segments, sorted.
std::vector<Point> DistinctEnds(const std::vector<Segment>& segments) {
  std::vector<Point> points;
  points.reserve(segments.size() * 2);
  for (const Segment& s : segments) {
    points.push_back(ToPoint(s.from));
    points.push_back(ToPoint(s.to));
  }
  std::sort(points.begin(), points.end(), Less);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

std::size_t IndexOf(const std::vector<Point>& points, const Vec2& v) {
  const Point p = ToPoint(v);
  return static_cast<std::size_t>(std::lower_bound(points.begin(), points.end(), p, Less) -
                                  points.begin());
}

// Inserted along a space-filling curve, so each walk to the next point is short.
std::vector<VertexHandle> InsertPoints(Triangulation& t, const std::vector<Point>& points) {
  // The property map takes the address of the first point.
  if (points.empty()) {
    return {};
  }
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  using Map = CGAL::Pointer_property_map<Point>::const_type;
  using Traits = CGAL::Spatial_sort_traits_adapter_2<Kernel, Map>;
  CGAL::spatial_sort(order.begin(), order.end(), Traits(CGAL::make_property_map(points)));
  std::vector<VertexHandle> handles(points.size());
  FaceHandle hint;
  for (const std::size_t k : order) {
    handles[k] = t.insert(points[k], hint);
    hint = handles[k]->face();
  }
  return handles;
}

// A triangulation of the segments and, for each segment, its constraint
// (null for a zero-length segment or one that repeats an earlier one).
struct Built {
  Triangulation t;
  std::vector<VertexHandle> from;
  std::vector<VertexHandle> to;
  std::vector<ConstraintId> ids;
};

void Build(const std::vector<Segment>& segments, Built& built) {
  const std::vector<Point> points = DistinctEnds(segments);
  const std::vector<VertexHandle> handles = InsertPoints(built.t, points);
  // A segment laid on the same two ends again adds nothing; a circle of
  // many turns would otherwise stack hundreds of constraints on each chord.
  std::set<std::pair<std::size_t, std::size_t>> laid;
  for (const Segment& s : segments) {
    const std::size_t i = IndexOf(points, s.from);
    const std::size_t j = IndexOf(points, s.to);
    const VertexHandle a = handles[i];
    const VertexHandle b = handles[j];
    built.from.push_back(a);
    built.to.push_back(b);
    const bool repeated = !laid.insert(std::minmax(i, j)).second;
    built.ids.push_back(a == b || repeated ? ConstraintId() : built.t.insert_constraint(a, b));
    if (built.t.number_of_vertices() > MAX_SUBDIVISION_CORNERS) {
      throw FigureTooComplex();
    }
  }
}

// Where vertex v lies within `distance` of the inside of the segment a-b.
bool NearInside(const Point& a, const Point& b, const Point& v, double distance) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double vx = v.x() - a.x();
  const double vy = v.y() - a.y();
  const double lengthSquared = dx * dx + dy * dy;
  const double along = vx * dx + vy * dy;
  if (!(along > 0.0 && along < lengthSquared)) {
    return false;
  }
  const double cross = dx * vy - dy * vx;
  return cross * cross < distance * distance * lengthSquared;
}

// Marks the segments' own ends with 1, crossings with 0.
void MarkEnds(Built& built) {
  for (const VertexHandle v : built.t.finite_vertex_handles()) {
    v->info() = 0;
  }
  for (std::size_t k = 0; k < built.from.size(); ++k) {
    built.from[k]->info() = 1;
    built.to[k]->info() = 1;
  }
}

// Segment ends lying close to, but not on, a constrained edge of a triangle
// they belong to: each gives a cut of every segment through that edge.
// Crossings are left where they are: bending a segment through a computed
// crossing makes the next triangulation meet near-coincident crossings.
std::vector<Cut> NearCuts(Built& built, double distance) {
  MarkEnds(built);
  std::map<const void*, std::int32_t> segmentOf;
  for (std::size_t k = 0; k < built.ids.size(); ++k) {
    if (built.ids[k] != ConstraintId()) {
      segmentOf.emplace(built.ids[k].vl_ptr(), static_cast<std::int32_t>(k));
    }
  }
  std::vector<Cut> cuts;
  const Triangulation& t = built.t;
  for (const FaceHandle f : t.finite_face_handles()) {
    for (int i = 0; i < 3; ++i) {
      const VertexHandle a = f->vertex(Triangulation::ccw(i));
      const VertexHandle b = f->vertex(Triangulation::cw(i));
      const VertexHandle v = f->vertex(i);
      if (!f->is_constrained(i) || v->info() != 1 ||
          !NearInside(a->point(), b->point(), v->point(), distance)) {
        continue;
      }
      for (auto context : t.contexts(a, b)) {
        const auto found = segmentOf.find(context.id().vl_ptr());
        if (found != segmentOf.end()) {
          cuts.push_back({found->second, ToVec2(v->point())});
        }
      }
    }
  }
  return cuts;
}

void FloodFace(FaceHandle seed, std::int32_t face, std::vector<FaceHandle>& stack) {
  seed->info() = face;
  stack.push_back(seed);
  while (!stack.empty()) {
    const FaceHandle f = stack.back();
    stack.pop_back();
    for (int i = 0; i < 3; ++i) {
      const FaceHandle g = f->neighbor(i);
      if (!f->is_constrained(i) && g->info() == NO_FACE) {
        g->info() = face;
        stack.push_back(g);
      }
    }
  }
}

// Numbers the faces, the unbounded one (with every infinite triangle) first.
std::int32_t LabelFaces(Triangulation& t) {
  for (const FaceHandle f : t.all_face_handles()) {
    f->info() = NO_FACE;
  }
  std::vector<FaceHandle> stack;
  FloodFace(t.infinite_face(), UNBOUNDED_FACE, stack);
  std::int32_t count = 1;
  for (const FaceHandle f : t.all_face_handles()) {
    if (f->info() == NO_FACE) {
      FloodFace(f, count++, stack);
    }
  }
  return count;
}

std::int32_t LabelVertices(Triangulation& t) {
  std::int32_t count = 0;
  for (const VertexHandle v : t.finite_vertex_handles()) {
    v->info() = count++;
  }
  return count;
}

void DescribeFaces(const Triangulation& t, Subdivision& result) {
  for (const FaceHandle f : t.finite_face_handles()) {
    result.triangles.push_back(
        {ToVec2(f->vertex(0)->point()), ToVec2(f->vertex(1)->point()), ToVec2(f->vertex(2)->point())});
    result.triangleFaces.push_back(f->info());
  }
  for (const auto& edge : t.finite_edges()) {
    if (t.is_constrained(edge)) {
      const FaceHandle f = edge.first;
      const int i = edge.second;
      result.walls.push_back({f->info(), f->neighbor(i)->info(),
                              f->vertex(Triangulation::ccw(i))->info(),
                              f->vertex(Triangulation::cw(i))->info()});
    }
  }
}

// The faces along one constraint, from `a` on.
std::vector<Sides> SidesAlong(const Triangulation& t, ConstraintId id, VertexHandle a) {
  std::vector<VertexHandle> chain(t.vertices_in_constraint_begin(id), t.vertices_in_constraint_end(id));
  if (chain.front() != a) {
    std::reverse(chain.begin(), chain.end());
  }
  std::vector<Sides> sides;
  for (std::size_t k = 1; k < chain.size(); ++k) {
    FaceHandle f;
    int i = 0;
    if (!t.is_edge(chain[k - 1], chain[k], f, i)) {
      continue;
    }
    const std::int32_t here = f->info();
    const std::int32_t there = f->neighbor(i)->info();
    const bool leftOfF = f->vertex(Triangulation::ccw(i)) == chain[k - 1];
    sides.push_back(leftOfF ? Sides{here, there} : Sides{there, here});
  }
  return sides;
}

std::vector<Sides> Reversed(std::vector<Sides> sides) {
  for (Sides& s : sides) {
    std::swap(s.left, s.right);
  }
  return sides;
}

void DescribeSegments(const Built& built, const std::vector<Segment>& segments,
                      Subdivision& result) {
  // A repeated segment reads the faces of the first with the same ends.
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> firstWithEnds;
  std::vector<std::vector<Sides>> ownSides(segments.size());
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const std::int32_t a = built.from[k]->info();
    const std::int32_t b = built.to[k]->info();
    if (a == b) {
      continue;
    }
    const auto key = std::minmax(a, b);
    if (built.ids[k] != ConstraintId()) {
      firstWithEnds.emplace(key, k);
      ownSides[k] = SidesAlong(built.t, built.ids[k], built.from[k]);
    } else if (const auto found = firstWithEnds.find(key); found != firstWithEnds.end()) {
      const std::size_t first = found->second;
      ownSides[k] = built.from[first] == built.from[k] ? ownSides[first] : Reversed(ownSides[first]);
    }
  }
  for (std::size_t k = 0; k < segments.size(); ++k) {
    auto& sides = result.originSides[static_cast<std::size_t>(segments[k].origin)];
    sides.insert(sides.end(), ownSides[k].begin(), ownSides[k].end());
  }
}

Subdivision Describe(Built& built, const std::vector<Segment>& segments, std::int32_t originCount) {
  Subdivision result;
  result.originSides.resize(static_cast<std::size_t>(originCount));
  Triangulation& t = built.t;
  result.vertexCount = LabelVertices(t);
  if (t.dimension() < 2) {
    // All ends on one line: nothing is enclosed.
    for (const Segment& s : segments) {
      result.originSides[static_cast<std::size_t>(s.origin)].push_back({UNBOUNDED_FACE, UNBOUNDED_FACE});
    }
    result.vertexCount = 0;
    return result;
  }
  result.faceCount = LabelFaces(t);
  DescribeFaces(t, result);
  DescribeSegments(built, segments, result);
  return result;
}

}  // namespace

Subdivision Subdivide(std::vector<Segment> segments, std::int32_t originCount, double snapDistance) {
  segments = JoinCloseEnds(std::move(segments), snapDistance);
  for (int round = 0;; ++round) {
    Built built;
    Build(segments, built);
    if (round < SNAP_ROUNDS && built.t.dimension() == 2) {
      const std::vector<Cut> cuts = NearCuts(built, snapDistance);
      if (!cuts.empty()) {
        segments = CutSegments(std::move(segments), cuts);
        continue;
      }
    }
    return Describe(built, segments, originCount);
  }
}

int Orientation(const Vec2& a, const Vec2& b, const Vec2& c) {
  return static_cast<int>(CGAL::orientation(ToPoint(a), ToPoint(b), ToPoint(c)));
}

}  // namespace kanvo4::faces
