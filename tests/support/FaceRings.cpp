#include "support/FaceRings.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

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

// All segments as one multilinestring; `extent` gets the largest coordinate.
Geometry Lines(const Geos& geos, const std::vector<Segment>& segments, double& extent) {
  const GEOSContextHandle_t handle = geos.Handle();
  std::vector<Geometry> owned;
  for (const Segment& s : segments) {
    if (!Drawable(s)) continue;
    owned.emplace_back(LineString(geos, s), Destroy{handle});
    extent = std::max({extent, std::abs(s.a.x), std::abs(s.a.y), std::abs(s.b.x), std::abs(s.b.y)});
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
// finer than the sampling tolerance always succeeds.
Geometry Noded(const Geos& geos, const GEOSGeometry* lines, double extent) {
  const GEOSContextHandle_t handle = geos.Handle();
  GEOSGeometry* noded = GEOSUnaryUnion_r(handle, lines);
  if (noded == nullptr) {
    noded = geos.Check(GEOSUnaryUnionPrec_r(handle, lines, std::max(extent, 1.0) * 0x1.0p-40),
                       "noding");
  }
  return Geometry(noded, Destroy{handle});
}

void AddRing(const Geos& geos, const GEOSGeometry* ring, std::vector<Segment>& edges) {
  const GEOSContextHandle_t handle = geos.Handle();
  const GEOSCoordSequence* points = geos.Check(GEOSGeom_getCoordSeq_r(handle, ring), "ring");
  unsigned int size = 0;
  GEOSCoordSeq_getSize_r(handle, points, &size);
  Point previous;
  for (unsigned int i = 0; i < size; ++i) {
    Point p;
    GEOSCoordSeq_getXY_r(handle, points, i, &p.x, &p.y);
    if (i > 0) edges.push_back({previous, p});
    previous = p;
  }
}

}  // namespace

std::vector<Segment> FaceOuterRingEdges(const std::vector<Segment>& segments) {
  const Geos geos;
  const GEOSContextHandle_t handle = geos.Handle();
  double extent = 0.0;
  const Geometry lines = Lines(geos, segments, extent);
  const Geometry noded = Noded(geos, lines.get(), extent);
  const GEOSGeometry* input[] = {noded.get()};
  // One polygon per bounded face, its holes the rings of what lies inside.
  const Geometry faces(geos.Check(GEOSPolygonize_r(handle, input, 1), "polygonize"),
                       Destroy{handle});
  std::vector<Segment> edges;
  const int count = GEOSGetNumGeometries_r(handle, faces.get());
  for (int i = 0; i < count; ++i) {
    const GEOSGeometry* face = geos.Check(GEOSGetGeometryN_r(handle, faces.get(), i), "face");
    AddRing(geos, geos.Check(GEOSGetExteriorRing_r(handle, face), "outer ring"), edges);
  }
  return edges;
}

}  // namespace kanvo4::test
