#include "support/FaceRings.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/FaceWalks.h"

namespace kanvo4::test {

namespace {

// One GEOS context, keeping its last error for the exception that reports it.
class Geos {
 public:
  Geos() : handle_(GEOS_init_r()) {
    if (handle_ == nullptr) throw std::runtime_error("GEOS could not start");
    GEOSContext_setErrorMessageHandler_r(handle_, &Geos::KeepError, &error_);
  }
  ~Geos() { GEOS_finish_r(handle_); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;

  GEOSContextHandle_t Handle() const { return handle_; }

  // `geometry`, or an exception naming the step that failed.
  template <typename Pointer>
  Pointer* Check(Pointer* geometry, const char* step) const {
    if (geometry == nullptr) throw std::runtime_error(std::string("GEOS ") + step + ": " + error_);
    return geometry;
  }

 private:
  static void KeepError(const char* message, void* error) {
    *static_cast<std::string*>(error) = message;
  }

  GEOSContextHandle_t handle_;
  std::string error_;
};

struct Destroy {
  GEOSContextHandle_t handle;
  void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(handle, geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

struct DestroyTree {
  GEOSContextHandle_t handle;
  void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(handle, tree); }
};

bool Drawable(const Segment& s) {
  const bool finite =
      std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(s.b.x) && std::isfinite(s.b.y);
  return finite && (s.a.x != s.b.x || s.a.y != s.b.y);
}

GEOSGeometry* LineString(const Geos& geos, const Segment& s) {
  const GEOSContextHandle_t handle = geos.Handle();
  GEOSCoordSequence* points = geos.Check(GEOSCoordSeq_create_r(handle, 2, 2), "points");
  GEOSCoordSeq_setXY_r(handle, points, 0, s.a.x, s.a.y);
  GEOSCoordSeq_setXY_r(handle, points, 1, s.b.x, s.b.y);
  return geos.Check(GEOSGeom_createLineString_r(handle, points), "line");
}

// The drawable segments as one multilinestring, in order; `extent` gets the
// largest coordinate.
Geometry Lines(const Geos& geos, const std::vector<const Segment*>& drawn, double& extent) {
  const GEOSContextHandle_t handle = geos.Handle();
  std::vector<Geometry> owned;
  for (const Segment* s : drawn) {
    owned.emplace_back(LineString(geos, *s), Destroy{handle});
    extent =
        std::max({extent, std::abs(s->a.x), std::abs(s->a.y), std::abs(s->b.x), std::abs(s->b.y)});
  }
  std::vector<GEOSGeometry*> lines;
  for (const Geometry& line : owned) lines.push_back(line.get());
  GEOSGeometry* collection =
      geos.Check(GEOSGeom_createCollection_r(handle, GEOS_MULTILINESTRING, lines.data(),
                                             static_cast<unsigned>(lines.size())),
                 "multilinestring");
  // The collection owns the lines now.
  for (Geometry& line : owned) static_cast<void>(line.release());
  return Geometry(collection, Destroy{handle});
}

// The lines split at every crossing, touch and overlap. Floating-point
// noding can fail on nearly parallel lines; snap rounding to a grid far
// finer than the sampling tolerance always succeeds. `grid` gets the grid
// used, 0 without.
Geometry Noded(const Geos& geos, const GEOSGeometry* lines, double extent, double& grid) {
  const GEOSContextHandle_t handle = geos.Handle();
  grid = 0.0;
  GEOSGeometry* noded = GEOSUnaryUnion_r(handle, lines);
  if (noded == nullptr) {
    grid = std::max(extent, 1.0) * 0x1.0p-40;
    noded = geos.Check(GEOSUnaryUnionPrec_r(handle, lines, grid), "noding");
  }
  return Geometry(noded, Destroy{handle});
}

// The noded edges as vertices (by exact coordinates) and edges between
// them, each edge once.
struct Plane {
  std::vector<Point> vertices;
  std::vector<DrawnEdge> edges;
};

bool Before(const Point& l, const Point& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); }

Plane PlaneOf(const Geos& geos, const GEOSGeometry* noded) {
  const GEOSContextHandle_t handle = geos.Handle();
  std::vector<Segment> pieces;
  const int count = GEOSGetNumGeometries_r(handle, noded);
  for (int i = 0; i < count; ++i) {
    const GEOSGeometry* line = geos.Check(GEOSGetGeometryN_r(handle, noded, i), "edge");
    if (GEOSGeomTypeId_r(handle, line) != GEOS_LINESTRING) continue;
    const GEOSCoordSequence* points = geos.Check(GEOSGeom_getCoordSeq_r(handle, line), "edge");
    unsigned int size = 0;
    GEOSCoordSeq_getSize_r(handle, points, &size);
    Point previous;
    for (unsigned int k = 0; k < size; ++k) {
      Point p;
      GEOSCoordSeq_getXY_r(handle, points, k, &p.x, &p.y);
      // One vertex for 0 and -0.
      p = {p.x + 0.0, p.y + 0.0};
      if (k > 0 && (p.x != previous.x || p.y != previous.y)) pieces.push_back({previous, p});
      previous = p;
    }
  }
  Plane plane;
  for (const Segment& s : pieces) {
    plane.vertices.push_back(s.a);
    plane.vertices.push_back(s.b);
  }
  std::sort(plane.vertices.begin(), plane.vertices.end(), Before);
  plane.vertices.erase(
      std::unique(plane.vertices.begin(), plane.vertices.end(),
                  [](const Point& l, const Point& r) { return l.x == r.x && l.y == r.y; }),
      plane.vertices.end());
  const auto indexOf = [&plane](const Point& p) {
    return static_cast<std::size_t>(
        std::lower_bound(plane.vertices.begin(), plane.vertices.end(), p, Before) -
        plane.vertices.begin());
  };
  std::vector<std::pair<std::size_t, std::size_t>> ends;
  for (const Segment& s : pieces) {
    const std::size_t a = indexOf(s.a);
    const std::size_t b = indexOf(s.b);
    ends.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  for (const auto& [a, b] : ends) plane.edges.push_back({a, b, {}});
  return plane;
}

// Gives each edge the curves whose segments cover it, and which way: both
// its ends close to the segment. Without a grid, GEOS's roundings leave an
// edge a few units in the last place off its segments, and only that tight
// a tolerance keeps two curves touching from inside apart: their polylines
// come within about 1e-13 of the figure's size of each other near the
// touch. Where noding rounded to a grid, edges lie up to a grid cell off
// their segments; an edge that finds no segment closer (GEOS snapped its
// ends on its own) takes those within two cells.
void AddCurves(const Geos& geos, const std::vector<const Segment*>& drawn,
               const std::vector<std::size_t>& curveOf, const GEOSGeometry* lines, double extent,
               double grid, Plane& plane) {
  const GEOSContextHandle_t handle = geos.Handle();
  const double unit = std::max(extent, 1.0);
  const double rounding = grid > 0.0 ? 2.0 * grid : unit * 0x1.0p-48;
  const double snapped = std::max(rounding, 2.0 * unit * 0x1.0p-40);
  const std::unique_ptr<GEOSSTRtree, DestroyTree> tree(
      geos.Check(GEOSSTRtree_create_r(handle, 10), "tree"), DestroyTree{handle});
  std::vector<std::size_t> index(drawn.size());
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    index[k] = k;
    const GEOSGeometry* line =
        geos.Check(GEOSGetGeometryN_r(handle, lines, static_cast<int>(k)), "line");
    GEOSSTRtree_insert_r(handle, tree.get(), line, &index[k]);
  }
  std::vector<std::size_t> found;
  const auto collect = [](void* item, void* into) {
    static_cast<std::vector<std::size_t>*>(into)->push_back(*static_cast<std::size_t*>(item));
  };
  std::vector<std::pair<double, EdgeCurve>> near;
  for (DrawnEdge& edge : plane.edges) {
    const Point& a = plane.vertices[edge.from];
    const Point& b = plane.vertices[edge.to];
    const Segment box{{std::min(a.x, b.x) - snapped, std::min(a.y, b.y) - snapped},
                      {std::max(a.x, b.x) + snapped, std::max(a.y, b.y) + snapped}};
    const Geometry query(LineString(geos, box), Destroy{handle});
    found.clear();
    GEOSSTRtree_query_r(handle, tree.get(), query.get(), collect, &found);
    near.clear();
    for (const std::size_t k : found) {
      const Segment& s = *drawn[k];
      const double off = std::sqrt(std::max(SquaredDistance(a, s), SquaredDistance(b, s)));
      const bool forwards = (b.x - a.x) * (s.b.x - s.a.x) + (b.y - a.y) * (s.b.y - s.a.y) > 0.0;
      if (off <= snapped) near.push_back({off, {curveOf[k], forwards}});
    }
    double nearest = snapped;
    for (const auto& [off, curve] : near) nearest = std::min(nearest, off);
    const double reach = nearest > rounding ? snapped : rounding;
    for (const auto& [off, curve] : near) {
      if (off <= reach) edge.curves.push_back(curve);
    }
    const auto before = [](const EdgeCurve& l, const EdgeCurve& r) {
      return l.curve < r.curve || (l.curve == r.curve && l.forwards < r.forwards);
    };
    std::sort(edge.curves.begin(), edge.curves.end(), before);
    edge.curves.erase(std::unique(edge.curves.begin(), edge.curves.end()), edge.curves.end());
  }
}

}  // namespace

std::vector<Segment> FaceOuterRingEdges(const std::vector<Segment>& segments,
                                        const std::vector<std::size_t>& curves) {
  if (curves.size() != segments.size()) {
    throw std::invalid_argument("FaceOuterRingEdges: one curve per segment");
  }
  const Geos geos;
  std::vector<const Segment*> drawn;
  std::vector<std::size_t> curveOf;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (!Drawable(segments[k])) continue;
    drawn.push_back(&segments[k]);
    curveOf.push_back(curves[k]);
  }
  double extent = 0.0;
  const Geometry lines = Lines(geos, drawn, extent);
  double grid = 0.0;
  const Geometry noded = Noded(geos, lines.get(), extent, grid);
  Plane plane = PlaneOf(geos, noded.get());
  AddCurves(geos, drawn, curveOf, lines.get(), extent, grid, plane);
  return OuterRingEdges(plane.vertices, plane.edges);
}

}  // namespace kanvo4::test
