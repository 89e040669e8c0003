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

struct FilledArea {
  // Counter-clockwise triangles that together cover the filled area.
  std::vector<std::array<Vec2, 3>> triangles;
  // Indexed by origin.
  std::vector<Border> borders;
};

// Takes segments as Subdivide does. Gives the area covered an odd number of
// times by the outer boundaries of the enclosed faces: a face is filled when
// an odd number of connected groups of segments enclose it on their own.
FilledArea FillArea(std::vector<Segment> segments, std::int32_t originCount, double snapDistance);

}  // namespace kanvo4::faces
