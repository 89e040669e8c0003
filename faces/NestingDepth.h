#pragma once

#include <cstdint>
#include <vector>

#include "faces/Subdivision.h"

namespace kanvo4::faces {

// Takes the walls of a subdivision (faces in [0, faceCount), face 0 the
// unbounded one, vertices in [0, vertexCount)). Gives each face's depth: the
// number of connected groups of walls that enclose it on their own. A face
// is filled when its depth is odd. Time n log n in the number of walls.
std::vector<std::int32_t> NestingDepths(std::int32_t faceCount, std::int32_t vertexCount,
                                        const std::vector<Wall>& walls);

}  // namespace kanvo4::faces
