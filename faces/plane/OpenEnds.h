#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// An end of the cut figure that meets nothing: the place, and the origin of
// the first segment (by position) that ends there.
struct OpenEnd {
  Vec2 at;
  std::int32_t origin;
};

// Takes segments as Subdivide does. Gives the ends that no other segment
// meets once the segments are cut as Subdivide cuts them: ends closer than
// `snapDistance` are one point, an end that close to a segment lies on it,
// and crossings and overlaps join the segments they cut. Zero-length
// segments give no ends. Sorted by place, x first; places are those of the
// joined ends. Time n log n, as Subdivide; throws FigureTooComplex as it does.
std::vector<OpenEnd> OpenEnds(const std::vector<Segment>& segments, std::int32_t originCount,
                              double snapDistance);

}  // namespace kanvo4::faces
