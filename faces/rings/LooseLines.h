#pragma once

// Lines that part no faces: they belong to no ring, and tell nothing of
// the faces between the curves they run along.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "faces/rings/PinchWalls.h"

namespace kanvo4::faces::pinch {

// Whether each straight curve (by number) parts no faces: where it runs
// alone, the faces on its two sides are the same (lines drawn twice on the
// same ends are one curve). Such a line belongs to no ring, and where it runs
// along other curves it tells nothing of the faces between them.
std::vector<bool> LooseLines(const RingPlane& plane, const std::vector<bool>& counts,
                             const std::vector<std::int32_t>& faceOf,
                             const std::vector<WallCurves>& curves,
                             const std::vector<bool>& straight);

// The curves along each wall without the loose lines; walls with more
// curves than are known keep them all.
std::vector<WallCurves> WithoutLoose(const std::vector<WallCurves>& curves,
                                     const std::vector<bool>& loose);

}  // namespace kanvo4::faces::pinch
