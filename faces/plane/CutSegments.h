#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

// A point at which segment number `segment` is to be cut.
struct Cut {
  std::int32_t segment;
  Vec2 at;
};

// Takes segments and cuts naming them by position. Gives every segment
// replaced by the chain from its start through its cut points (in order
// along it, each point once) to its end; the pieces keep its origin and
// direction and stand where it stood. With `cutFrom`, also gives each
// piece's segment by position.
std::vector<Segment> CutSegments(const std::vector<Segment>& segments, std::vector<Cut> cuts,
                                 std::vector<std::int32_t>* cutFrom = nullptr);

}  // namespace kanvo4::faces
