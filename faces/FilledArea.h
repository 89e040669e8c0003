#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "faces/Subdivision.h"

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
  // A line or chord of the figure: it encloses areas. Otherwise it only
  // bounds cut-outs.
  bool encloses = true;
  // Whether its border is wanted.
  bool traced = false;
  // It bounds cut-outs: crossing it from its right to its left enters this
  // many more of them (negative: leaves). The cut-outs are closed triangles
  // of such origins, counted once where they lie.
  std::int8_t cutOutStep = 0;
};

struct FilledArea {
  // Counter-clockwise triangles that together cover the filled area.
  std::vector<std::array<Vec2, 3>> triangles;
  // Indexed by origin; NONE for origins not traced.
  std::vector<Border> borders;
  // Indexed by origin: a cut-out's origin that borders a face where cut-outs
  // overlap, stick out of the area, or hold a part of what encloses it.
  std::vector<bool> unevenCutOut;
};

// Takes segments as Subdivide does, with one role per origin. Gives the area
// the enclosing origins fill, less the cut-outs: a face of the plane the
// enclosing segments cut is filled when an odd number of faces' outer rings
// enclose it (see FilledByRings); the cut-outs' segments only cut it further.
FilledArea FillArea(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                    double snapDistance);

}  // namespace kanvo4::faces
