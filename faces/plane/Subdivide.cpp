// The one file that compiles the triangulation library: everything else
// works on the plain Subdivision it gives.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/MP_Float.h>
#include <CGAL/Quotient.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <tuple>
#include <utility>

#include "faces/plane/CloseEnds.h"
#include "faces/plane/CutSegments.h"
#include "faces/plane/Subdivision.h"
#include "faces/plane/Tolerances.h"
#include "faces/plane/TraceChain.h"

namespace kanvo4::faces {

namespace {

// Crossings the triangulation had to place exactly, with the segment being
// laid when it met them.
struct CrossingLog {
  std::int32_t segment = -1;
  std::vector<std::pair<std::int32_t, Vec2>> crossings;
};

// The kernel under a name of our own, so that the crossing below is the one
// the triangulation finds for it; it notes those crossings in its log.
struct Kernel : CGAL::Exact_predicates_inexact_constructions_kernel {
  CrossingLog* log = nullptr;
};

}  // namespace
}  // namespace kanvo4::faces

// Point location walks with plain double orientations first and lets the
// exact walk finish from there, as it does for the kernel this one renames:
// three times fewer exact tests, the same face found.
namespace CGAL {
template <>
struct Triangulation_structural_filtering_traits<kanvo4::faces::Kernel> {
  using Use_structural_filtering_tag = Tag_true;
};
}  // namespace CGAL

namespace kanvo4::faces {
namespace {

using Point = Kernel::Point_2;

// Where two constraints cross, when the rounded crossing lies outside both
// triangles at it. CGAL 5.5's own exact crossing has a wrong sign (a point
// far off, or without GMP not a number at all); the triangulation takes this
// one instead, found through its argument (the kernel) as a better match.
// Exact sums and products, one rounding at the end.
Point ExactCrossing(const Point& a, const Point& b, const Point& c, const Point& d) {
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

// Where this crossing too lies outside both triangles, the triangulation
// moves it to the nearer end of the crossed wall, however far that is: the
// log lets the next attempt cut the segment there instead.
Point almost_exact_intersection(const Kernel& kernel, const Point& a, const Point& b,
                                const Point& c, const Point& d) {
  const Point crossing = ExactCrossing(a, b, c, d);
  if (kernel.log != nullptr) {
    kernel.log->crossings.emplace_back(kernel.log->segment,
                                       Vec2(crossing.x(), crossing.y()));
  }
  return crossing;
}

constexpr std::int32_t NO_FACE = -1;
constexpr std::int32_t NO_WALL = -1;

// A triangle's face, and the wall number of each constrained side.
struct FaceInfo {
  std::int32_t face = NO_FACE;
  std::array<std::int32_t, 3> wall{NO_WALL, NO_WALL, NO_WALL};
  // Its place among the bounded triangles, once listed.
  std::int32_t triangle = NO_TRIANGLE;
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<
    Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact predicates with crossing constraints.
using Triangulation =
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using VertexHandle = Triangulation::Vertex_handle;
using FaceHandle = Triangulation::Face_handle;
using TriangulationEdge = Triangulation::Edge;

constexpr std::int32_t UNBOUNDED_FACE = 0;
// Rounds of moving ends onto nearby segments; one is the rule, more are
// needed only where several ends crowd one segment: the chords of two
// circles touching from inside, cut at the same angles, take up to eight.
constexpr int SNAP_ROUNDS = 12;

Point ToPoint(const Vec2& v) { return Point(v.x, v.y); }
Vec2 ToVec2(const Point& p) { return Vec2(p.x(), p.y()); }

bool Less(const Point& a, const Point& b) { return LessXThenY(ToVec2(a), ToVec2(b)); }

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

Kernel WithLog(CrossingLog& log) {
  Kernel kernel;
  kernel.log = &log;
  return kernel;
}

// A triangulation of the segments and each segment's end vertices.
struct Built {
  CrossingLog log;
  Triangulation t{WithLog(log)};
  std::vector<VertexHandle> from;
  std::vector<VertexHandle> to;
  // The constrained edges by wall number, once numbered (LabelWalls).
  std::vector<TriangulationEdge> walls;
  bool labelled = false;
  // How many distinct ends the segments have (the vertices but for the
  // crossings the triangulation adds), and whether two of them may lie
  // within the reach of walls near a line's end (see NearEnds).
  std::size_t ends = 0;
  bool endsNear = false;
};

// Segments laid before on the same two ends (a circle of many turns draws
// each chord hundreds of times): laying them again would add nothing.
std::vector<bool> Repeated(const std::vector<std::pair<std::size_t, std::size_t>>& ends) {
  // Each pair of ends as one number (fewer than 2^32 distinct ends), with
  // its place: sorted, repeats follow their first.
  std::vector<std::pair<std::uint64_t, std::size_t>> keys;
  keys.reserve(ends.size());
  for (std::size_t k = 0; k < ends.size(); ++k) {
    const auto [low, high] = std::minmax(ends[k].first, ends[k].second);
    keys.emplace_back((static_cast<std::uint64_t>(low) << 32) | static_cast<std::uint64_t>(high), k);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<bool> repeated(ends.size(), false);
  for (std::size_t k = 1; k < keys.size(); ++k) {
    repeated[keys[k].second] = keys[k].first == keys[k - 1].first;
  }
  return repeated;
}

// The segments' distinct ends, sorted, and each segment end's place among
// them (2k, 2k + 1), when known; otherwise found here.
struct KnownEnds {
  const std::vector<Vec2>* distinct = nullptr;
  const std::vector<std::uint32_t>* index = nullptr;
};

// Whether two of the sorted points lie closer than `reach`, or too many
// stand in a strip that narrow to tell cheaply (a column of hatch lines'
// ends).
bool AnyWithin(const std::vector<Point>& points, double reach) {
  constexpr std::size_t MOST_IN_STRIP = 8;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size() && points[j].x() - points[i].x() < reach; ++j) {
      if (j - i > MOST_IN_STRIP) {
        return true;
      }
      const double dx = points[j].x() - points[i].x();
      const double dy = points[j].y() - points[i].y();
      if (dx * dx + dy * dy < reach * reach) {
        return true;
      }
    }
  }
  return false;
}

// `nearReach`: how near two ends must lie for NearEnds to look at the edges
// between them.
void Build(const std::vector<Segment>& segments, KnownEnds known, double nearReach,
           Built& built) {
  std::vector<Point> points;
  std::vector<std::pair<std::size_t, std::size_t>> ends;
  ends.reserve(segments.size());
  if (known.distinct != nullptr) {
    points.reserve(known.distinct->size());
    for (const Vec2& v : *known.distinct) {
      points.push_back(ToPoint(v));
    }
    for (std::size_t k = 0; k < segments.size(); ++k) {
      ends.emplace_back((*known.index)[2 * k], (*known.index)[2 * k + 1]);
    }
  } else {
    points = DistinctEnds(segments);
    for (const Segment& s : segments) {
      ends.emplace_back(IndexOf(points, s.from), IndexOf(points, s.to));
    }
  }
  const std::vector<VertexHandle> handles = InsertPoints(built.t, points);
  built.ends = points.size();
  built.endsNear = AnyWithin(points, nearReach);
  const std::vector<bool> repeated = Repeated(ends);
  built.from.reserve(segments.size());
  built.to.reserve(segments.size());
  for (std::size_t k = 0; k < ends.size(); ++k) {
    const VertexHandle a = handles[ends[k].first];
    const VertexHandle b = handles[ends[k].second];
    built.from.push_back(a);
    built.to.push_back(b);
    if (a != b && !repeated[k]) {
      built.log.segment = static_cast<std::int32_t>(k);
      built.t.insert_constraint(a, b);
      if (built.t.number_of_vertices() > MAX_SUBDIVISION_CORNERS) {
        throw FigureTooComplex();
      }
    }
  }
}

// Numbers the constrained edges, in the order finite_edges gives them, on
// both triangles beside each, and lists them in that order. Once, after
// the triangulation is built (every triangle's info still as
// constructed: no wall, no face); called again, it leaves the numbers be.
void LabelWalls(Built& built) {
  if (built.labelled) {
    return;
  }
  built.labelled = true;
  Triangulation& t = built.t;
  for (const TriangulationEdge& edge : t.finite_edges()) {
    if (t.is_constrained(edge)) {
      const FaceHandle f = edge.first;
      const int i = edge.second;
      const auto wall = static_cast<std::int32_t>(built.walls.size());
      f->info().wall[static_cast<std::size_t>(i)] = wall;
      f->neighbor(i)->info().wall[static_cast<std::size_t>(t.mirror_index(f, i))] = wall;
      built.walls.push_back(edge);
    }
  }
}

std::int32_t WallOf(const TriangulationEdge& e) {
  return e.first->info().wall[static_cast<std::size_t>(e.second)];
}

// The walls segment k runs along, in order, or false when it cannot be
// followed.
bool TraceSegment(const Built& built, std::size_t k, std::vector<TriangulationEdge>& edges) {
  edges.clear();
  if (built.from[k] == built.to[k]) {
    return true;
  }
  return TraceChain(built.t, built.from[k], built.to[k], built.t.number_of_vertices(), edges);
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

// Where vertex v lies closer than `reach` to the segment a-b, its ends
// included.
bool NearClosed(const Point& a, const Point& b, const Point& v, double reach) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double vx = v.x() - a.x();
  const double vy = v.y() - a.y();
  const double lengthSquared = dx * dx + dy * dy;
  const double along = vx * dx + vy * dy;
  const double reachSquared = reach * reach;
  if (!(along > 0.0)) {
    return vx * vx + vy * vy < reachSquared;
  }
  if (!(along < lengthSquared)) {
    const double wx = v.x() - b.x();
    const double wy = v.y() - b.y();
    return wx * wx + wy * wy < reachSquared;
  }
  const double cross = dx * vy - dy * vx;
  return cross * cross < reachSquared * lengthSquared;
}

// The segments as joined (the figure's own, which every bend is measured
// against), the cuts of them found so far and the pieces they give.
class Bends {
 public:
  Bends(std::vector<Segment> joined, const std::vector<bool>& curved)
      : joined_(std::move(joined)), curved_(curved) {}
  bool Curved(std::int32_t origin) const {
    const auto o = static_cast<std::size_t>(origin);
    return o < curved_.size() && curved_[o];
  }

  const std::vector<Segment>& Joined() const { return joined_; }
  // The segments laid now: the joined ones, or their pieces once cut.
  const std::vector<Segment>& Current() const { return cuts_.empty() ? joined_ : pieces_; }
  // The joined segment piece k of Current() belongs to.
  std::size_t JoinedOf(std::size_t k) const {
    return cuts_.empty() ? k : static_cast<std::size_t>(joinedOf_[k]);
  }

  // Adds the cuts not made yet; false when there are none.
  bool Add(std::vector<Cut> cuts) {
    const auto less = [](const Cut& a, const Cut& b) {
      return std::make_tuple(a.segment, a.at.x, a.at.y) <
             std::make_tuple(b.segment, b.at.x, b.at.y);
    };
    const auto same = [](const Cut& a, const Cut& b) {
      return a.segment == b.segment && a.at.x == b.at.x && a.at.y == b.at.y;
    };
    std::sort(cuts.begin(), cuts.end(), less);
    cuts.erase(std::unique(cuts.begin(), cuts.end(), same), cuts.end());
    std::vector<Cut> fresh;
    std::set_difference(cuts.begin(), cuts.end(), cuts_.begin(), cuts_.end(),
                        std::back_inserter(fresh), less);
    if (fresh.empty()) {
      return false;
    }
    std::vector<Cut> all;
    all.reserve(cuts_.size() + fresh.size());
    std::merge(cuts_.begin(), cuts_.end(), fresh.begin(), fresh.end(), std::back_inserter(all),
               less);
    cuts_ = std::move(all);
    pieces_ = CutSegments(joined_, cuts_, &joinedOf_);
    return true;
  }

 private:
  std::vector<Segment> joined_;
  const std::vector<bool>& curved_;
  // Sorted by segment, then place.
  std::vector<Cut> cuts_;
  std::vector<Segment> pieces_;
  std::vector<std::int32_t> joinedOf_;
};

// What a vertex is to the bends: a crossing, an end of a line (or of any
// segment that stands for no curve), or a point on a curve (an end of its
// chords and tangents only).
constexpr std::int32_t NOT_AN_END = 0;
constexpr std::int32_t LINE_END = 1;
constexpr std::int32_t CURVE_POINT = 2;

// Marks the ends of the segments laid: those of the joined segments, and
// the points where earlier rounds cut them (ends lying on them, crossings
// the triangulation moved away). A line's own end (the end of a joined
// segment that stands for no curve) is a line's end; so is a point where
// only lines were cut. Every other end of a chord or of tangents is a
// point on a curve, also where the curve was pulled onto a line.
void MarkEnds(Built& built, const Bends& bends) {
  constexpr std::int32_t OWN_LINE_END = 1;
  constexpr std::int32_t ON_CURVE = 2;
  constexpr std::int32_t CUT_ON_LINE = 4;
  for (const VertexHandle v : built.t.finite_vertex_handles()) {
    v->info() = 0;
  }
  const std::vector<Segment>& current = bends.Current();
  for (std::size_t k = 0; k < built.from.size(); ++k) {
    const bool curved = bends.Curved(current[k].origin);
    const bool starts = k == 0 || bends.JoinedOf(k - 1) != bends.JoinedOf(k);
    const bool ends = k + 1 == current.size() || bends.JoinedOf(k + 1) != bends.JoinedOf(k);
    for (const auto& [vertex, own] :
         {std::pair(built.from[k], starts), std::pair(built.to[k], ends)}) {
      vertex->info() |= curved ? ON_CURVE : (own ? OWN_LINE_END : CUT_ON_LINE);
    }
  }
  for (const VertexHandle v : built.t.finite_vertex_handles()) {
    const std::int32_t marks = v->info();
    v->info() = (marks & OWN_LINE_END) != 0 ? LINE_END
                : (marks & ON_CURVE) != 0   ? CURVE_POINT
                : (marks & CUT_ON_LINE) != 0 ? LINE_END
                                            : NOT_AN_END;
  }
}

// Whether an edge of the triangulation may be shorter than the reach
// Build was given: it has vertices besides the segments' ends (crossings),
// or two ends may lie that close. Most figures have neither, and need not
// walk every edge for them.
bool MayHaveShortEdges(const Built& built) {
  return built.t.number_of_vertices() != built.ends || built.endsNear;
}

// An end near a wall: the wall, the end, and whether it lies closer than
// the snapping distance to the wall's inside.
struct NearEnd {
  std::int32_t wall;
  Point at;
  bool curvePoint;
  bool nearInside;
};

// Ends of the joined segments lying close to, but not on, a wall, by wall:
// a wall of a triangle they belong to, within the snapping distance of its
// inside; for a line's end also within twice that of the wall with its
// ends (a wall lies within the snapping distance of its joined segment, so
// an end within that distance of the segment lies within twice that of a
// wall of it), and also a wall at a vertex next to the end, within
// FACE_NEAR_WALL_END_FACTOR snapping distances of it: an end close to a wall near one
// of the wall's ends may be closer to that vertex than to any triangle on
// the wall (the circle round the triangle on the wall passes between them).
std::vector<NearEnd> NearEnds(Built& built, const Bends& bends, double distance) {
  MarkEnds(built, bends);
  const Triangulation& t = built.t;
  std::vector<NearEnd> near;
  const auto consider = [&](std::int32_t wall, const Point& a, const Point& b,
                            const VertexHandle v) {
    const bool curvePoint = v->info() == CURVE_POINT;
    const bool inside = NearInside(a, b, v->point(), distance);
    if (inside || (!curvePoint && NearClosed(a, b, v->point(), 2.0 * distance))) {
      near.push_back({wall, v->point(), curvePoint, inside});
    }
  };
  for (std::size_t wall = 0; wall < built.walls.size(); ++wall) {
    const auto [f, i] = built.walls[wall];
    // The corner facing the wall on either side, the wall seen from there
    // (counter-clockwise in that triangle: rounding differs either way).
    const FaceHandle g = f->neighbor(i);
    const int j = t.mirror_index(f, i);
    for (const auto& [face, k] : {std::pair(f, i), std::pair(g, j)}) {
      const VertexHandle v = face->vertex(k);
      if (t.is_infinite(v) || v->info() == NOT_AN_END) {
        continue;
      }
      consider(static_cast<std::int32_t>(wall), face->vertex(Triangulation::ccw(k))->point(),
               face->vertex(Triangulation::cw(k))->point(), v);
    }
  }
  const std::size_t facing = near.size();
  const double wallEndReach = FACE_NEAR_WALL_END_FACTOR * distance;
  // Each edge between a line's end and a vertex that near it, once.
  const auto wallsAt = [&](const VertexHandle u, const VertexHandle v) {
    Triangulation::Edge_circulator e = t.incident_edges(u);
    const Triangulation::Edge_circulator first = e;
    do {
      if (!t.is_constrained(*e)) {
        continue;
      }
      const VertexHandle a = e->first->vertex(Triangulation::ccw(e->second));
      const VertexHandle b = e->first->vertex(Triangulation::cw(e->second));
      if (a != v && b != v) {
        consider(WallOf(*e), a->point(), b->point(), v);
      }
    } while (++e != first);
  };
  if (MayHaveShortEdges(built)) {
    for (const TriangulationEdge& edge : t.finite_edges()) {
      const VertexHandle a = edge.first->vertex(Triangulation::ccw(edge.second));
      const VertexHandle b = edge.first->vertex(Triangulation::cw(edge.second));
      if (a->info() != LINE_END && b->info() != LINE_END) {
        continue;
      }
      const double dx = b->point().x() - a->point().x();
      const double dy = b->point().y() - a->point().y();
      if (!(dx * dx + dy * dy < wallEndReach * wallEndReach)) {
        continue;
      }
      if (a->info() == LINE_END) {
        wallsAt(b, a);
      }
      if (b->info() == LINE_END) {
        wallsAt(a, b);
      }
    }
  }
  // By wall, once each.
  if (near.size() > facing) {
    std::sort(near.begin(), near.end(), [](const NearEnd& l, const NearEnd& r) {
      return std::make_tuple(l.wall, l.at.x(), l.at.y(), !l.nearInside) <
             std::make_tuple(r.wall, r.at.x(), r.at.y(), !r.nearInside);
    });
    near.erase(std::unique(near.begin(), near.end(),
                           [](const NearEnd& l, const NearEnd& r) {
                             return l.wall == r.wall && l.at == r.at;
                           }),
               near.end());
  }
  return near;
}

// Ends of the joined segments lying close to a wall of a triangle they
// belong to: each gives a cut of the joined segments along that wall. A
// line's end cuts those it lies within the snapping distance of as the
// figure has them (FACE_SNAP_DISTANCE): a segment bent through one end is
// not bent further towards the next. A point on a curve (the end of a
// chord) cuts those whose wall it lies that close to, as long as it lies
// within CURVE_ZIP of them as the figure has them: where a curve runs
// along another or along a line, touching it, its points pull the other
// onto it one after the other, and both run along the same walls there.
// Crossings are left where they are: bending a segment through a computed
// crossing makes the next triangulation meet near-coincident crossings.
std::vector<Cut> NearCuts(Built& built, const Bends& bends, double distance) {
  LabelWalls(built);
  const std::vector<NearEnd> near = NearEnds(built, bends, distance);
  std::vector<Cut> cuts;
  if (near.empty()) {
    return cuts;
  }
  std::vector<TriangulationEdge> edges;
  for (std::size_t k = 0; k < built.from.size(); ++k) {
    TraceSegment(built, k, edges);
    const std::size_t joined = bends.JoinedOf(k);
    const Segment& s = bends.Joined()[joined];
    const Segment& piece = bends.Current()[k];
    for (const TriangulationEdge& e : edges) {
      const std::int32_t wall = WallOf(e);
      auto at = std::lower_bound(near.begin(), near.end(), wall,
                                 [](const NearEnd& n, std::int32_t w) { return n.wall < w; });
      for (; at != near.end() && at->wall == wall; ++at) {
        const bool cut =
            at->curvePoint
                ? at->nearInside &&
                      NearInside(ToPoint(piece.from), ToPoint(piece.to), at->at, 2.0 * distance) &&
                      NearInside(ToPoint(s.from), ToPoint(s.to), at->at,
                                 FACE_CURVE_ZIP_FACTOR * distance)
                : NearInside(ToPoint(s.from), ToPoint(s.to), at->at, distance);
        if (cut) {
          cuts.push_back({static_cast<std::int32_t>(joined), ToVec2(at->at)});
        }
      }
    }
  }
  return cuts;
}

// Crossings the triangulation moved away to a far corner: the segment that
// met them is cut there, so the next attempt lays it through its crossing.
std::vector<Cut> MovedCrossings(const Built& built, const Bends& bends, double distance) {
  std::vector<Cut> cuts;
  for (const auto& [k, at] : built.log.crossings) {
    if (k < 0) {
      continue;
    }
    Triangulation::Locate_type type{};
    int index = 0;
    built.t.locate(ToPoint(at), type, index);
    const auto piece = static_cast<std::size_t>(k);
    const Segment& s = bends.Current()[piece];
    if (type != Triangulation::VERTEX &&
        NearInside(ToPoint(s.from), ToPoint(s.to), ToPoint(at), distance)) {
      cuts.push_back({static_cast<std::int32_t>(bends.JoinedOf(piece)), at});
    }
  }
  return cuts;
}

void FloodFace(FaceHandle seed, std::int32_t face, std::vector<FaceHandle>& stack) {
  seed->info().face = face;
  stack.push_back(seed);
  while (!stack.empty()) {
    const FaceHandle f = stack.back();
    stack.pop_back();
    for (int i = 0; i < 3; ++i) {
      const FaceHandle g = f->neighbor(i);
      if (!f->is_constrained(i) && g->info().face == NO_FACE) {
        g->info().face = face;
        stack.push_back(g);
      }
    }
  }
}

// Numbers the faces, the unbounded one (with every infinite triangle) first.
std::int32_t LabelFaces(Triangulation& t) {
  std::vector<FaceHandle> stack;
  FloodFace(t.infinite_face(), UNBOUNDED_FACE, stack);
  std::int32_t count = 1;
  for (const FaceHandle f : t.all_face_handles()) {
    if (f->info().face == NO_FACE) {
      FloodFace(f, count++, stack);
    }
  }
  return count;
}

std::int32_t LabelVertices(Triangulation& t, std::vector<Vec2>& places) {
  places.clear();
  places.reserve(t.number_of_vertices());
  std::int32_t count = 0;
  for (const VertexHandle v : t.finite_vertex_handles()) {
    v->info() = count++;
    places.push_back(ToVec2(v->point()));
  }
  return count;
}

// The walls around each vertex, counter-clockwise, as the triangulation
// turns around it: rings are followed from wall to wall with no angles
// computed.
void DescribeAround(const Built& built, Subdivision& result) {
  const Triangulation& t = built.t;
  result.aroundStart.assign(static_cast<std::size_t>(result.vertexCount) + 1, 0);
  result.around.reserve(2 * built.walls.size());
  std::size_t v = 0;
  for (const VertexHandle vertex : t.finite_vertex_handles()) {
    Triangulation::Edge_circulator edge = t.incident_edges(vertex);
    const Triangulation::Edge_circulator first = edge;
    do {
      if (t.is_constrained(*edge)) {
        result.around.push_back(WallOf(*edge));
      }
    } while (++edge != first);
    result.aroundStart[++v] = result.around.size();
  }
}

// Triangles and walls, the walls in the order LabelWalls numbered them.
void DescribeFaces(const Built& built, Subdivision& result) {
  const Triangulation& t = built.t;
  result.triangles.reserve(t.number_of_faces());
  result.triangleFaces.reserve(t.number_of_faces());
  for (const FaceHandle f : t.finite_face_handles()) {
    f->info().triangle = static_cast<std::int32_t>(result.triangles.size());
    result.triangles.push_back(
        {ToVec2(f->vertex(0)->point()), ToVec2(f->vertex(1)->point()), ToVec2(f->vertex(2)->point())});
    result.triangleFaces.push_back(f->info().face);
  }
  result.walls.reserve(built.walls.size());
  for (const auto& [f, i] : built.walls) {
    const FaceHandle g = f->neighbor(i);
    result.walls.push_back({f->info().face, g->info().face,
                            f->vertex(Triangulation::ccw(i))->info(),
                            f->vertex(Triangulation::cw(i))->info(), f->info().triangle,
                            g->info().triangle});
  }
}

// The runs of the traced origins, by origin and in segment order.
void DescribeRuns(const Built& built, const std::vector<Segment>& segments,
                  const std::vector<bool>& traceOrigin, Subdivision& result) {
  const std::size_t origins = traceOrigin.size();
  std::vector<std::pair<std::int32_t, Run>> traced;
  std::vector<TriangulationEdge> edges;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const auto origin = static_cast<std::size_t>(segments[k].origin);
    if (!traceOrigin[origin]) {
      continue;
    }
    if (!TraceSegment(built, k, edges)) {
      result.untraced[origin] = true;
      continue;
    }
    VertexHandle at = built.from[k];
    for (const TriangulationEdge& e : edges) {
      const VertexHandle start = e.first->vertex(Triangulation::ccw(e.second));
      const std::int32_t wall = WallOf(e);
      const bool forward = result.walls[static_cast<std::size_t>(wall)].fromVertex == at->info();
      traced.push_back({segments[k].origin, {wall, forward}});
      at = start == at ? e.first->vertex(Triangulation::cw(e.second)) : start;
    }
  }
  result.runStart.assign(origins + 1, 0);
  for (const auto& [origin, run] : traced) {
    ++result.runStart[static_cast<std::size_t>(origin) + 1];
  }
  for (std::size_t k = 0; k < origins; ++k) {
    result.runStart[k + 1] += result.runStart[k];
  }
  result.runs.resize(traced.size());
  std::vector<std::size_t> next(result.runStart.begin(), result.runStart.end() - 1);
  for (const auto& [origin, run] : traced) {
    result.runs[next[static_cast<std::size_t>(origin)]++] = run;
  }
}

// Whether an end of the segments (as joined, `ends` sorted) lies at a
// vertex of four walls or more: only there can a corner rest on a line, or
// lines end where a curve passes, so that straight curves may touch.
bool EndAtAJunction(const Subdivision& plane, const std::vector<Vec2>& ends) {
  for (std::size_t v = 0; v + 1 < plane.aroundStart.size(); ++v) {
    if (plane.aroundStart[v + 1] - plane.aroundStart[v] >= 4 &&
        std::binary_search(ends.begin(), ends.end(), plane.vertices[v], LessXThenY)) {
      return true;
    }
  }
  return false;
}

Subdivision Describe(Built& built, const std::vector<Segment>& segments,
                     std::vector<bool> traceOrigin, const std::vector<Vec2>* traceAllAtEnds) {
  Subdivision result;
  result.untraced.assign(traceOrigin.size(), false);
  result.runStart.assign(traceOrigin.size() + 1, 0);
  Triangulation& t = built.t;
  if (t.dimension() < 2) {
    // All ends on one line: nothing is enclosed.
    return result;
  }
  result.vertexCount = LabelVertices(t, result.vertices);
  LabelWalls(built);
  result.faceCount = LabelFaces(t);
  DescribeFaces(built, result);
  DescribeAround(built, result);
  if (traceAllAtEnds != nullptr && EndAtAJunction(result, *traceAllAtEnds)) {
    traceOrigin.assign(traceOrigin.size(), true);
  }
  DescribeRuns(built, segments, traceOrigin, result);
  return result;
}

}  // namespace

Subdivision Subdivide(std::vector<Segment> segments, std::int32_t originCount,
                      const std::vector<bool>& traceOrigin, double snapDistance,
                      const std::vector<bool>& curved, bool traceWhereEndsMeet) {
  std::vector<bool> trace = traceOrigin;
  trace.resize(static_cast<std::size_t>(originCount), false);
  std::vector<Vec2> distinct;
  std::vector<std::uint32_t> endIndex;
  // The snapping stage (the joining contract, Tolerances.h): ends joined,
  // then rounds of cuts until none is new.
  Bends bends(JoinCloseEnds(std::move(segments), snapDistance, distinct, endIndex), curved);
  for (int round = 0;; ++round) {
    Built built;
    Build(bends.Current(), round == 0 ? KnownEnds{&distinct, &endIndex} : KnownEnds{},
          FACE_NEAR_WALL_END_FACTOR * snapDistance, built);
    if (round < SNAP_ROUNDS && built.t.dimension() == 2) {
      std::vector<Cut> cuts = NearCuts(built, bends, snapDistance);
      const std::vector<Cut> moved = MovedCrossings(built, bends, snapDistance);
      cuts.insert(cuts.end(), moved.begin(), moved.end());
      if (bends.Add(std::move(cuts))) {
        continue;
      }
    }
    return Describe(built, bends.Current(), std::move(trace), traceWhereEndsMeet ? &distinct : nullptr);
  }
}

int Orientation(const Vec2& a, const Vec2& b, const Vec2& c) {
  return static_cast<int>(CGAL::orientation(ToPoint(a), ToPoint(b), ToPoint(c)));
}

}  // namespace kanvo4::faces
