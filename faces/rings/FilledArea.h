#pragma once

#include <cstdint>
#include <vector>

#include "faces/rings/Pinches.h"
#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// How an origin's segments border the filled area, seen along the origin.
enum class Border : std::uint8_t {
  NONE,        // the same fill on both sides all along, or no length
  FILL_LEFT,   // filled on the left only, all along
  FILL_RIGHT,  // filled on the right only, all along
  MIXED,       // its pieces differ
};

// What one origin's segments are to the fill.
struct OriginRole {
  // A line or chord of the figure: it encloses areas. Otherwise (a piece's
  // tangents) it only cuts the plane finer.
  bool encloses = true;
  // Whether its runs and border are wanted.
  bool traced = false;
  // The curve it lies on, one number per circle and per line (NO_CURVE when
  // none are numbered: pinches are then not looked for).
  std::int32_t curve = NO_CURVE;
  // Whether that curve is a straight line: lines running along one another
  // share their walls as drawn, and are never parted as pinches.
  bool straight = false;
};

struct FilledArea {
  // The plane cut by all segments, the runs of the traced origins in it.
  Subdivision plane;
  // Per face of the plane: filled by the enclosing origins alone.
  std::vector<bool> filled;
  // Indexed by origin; NONE for origins not traced.
  std::vector<Border> borders;
};

// Takes segments as Subdivide does, with one role per origin. Gives the
// plane they cut, ends joined and moved onto near segments (Subdivide),
// with the runs of the traced origins (all of them where some origins do
// not enclose) and the chords and tangents of pieces standing for curves.
Subdivision CutPlane(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                     double snapDistance);

// Takes the plane CutPlane gives and the same roles. Gives the area the
// enclosing origins fill: a face of the plane they cut is filled when an
// odd number of faces' outer rings enclose it (see FilledByRings), curves
// that touch from one side parted where they run together, the faces
// pinched between them taking the fill of the faces they were closed into
// (see OpenPinches); the other origins cut it into finer faces that share
// its fill.
FilledArea FillFaces(Subdivision plane, const std::vector<OriginRole>& roles,
                     double snapDistance);

// FillFaces on CutPlane's plane, in one call.
FilledArea FillArea(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                    double snapDistance);

}  // namespace kanvo4::faces
