#pragma once

// Opening chains: each bundle of a chain gets its own copy of the chain's
// walls and vertices, the faces between bundles between the copies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>
#include <optional>

#include "faces/rings/PinchWalls.h"

namespace kanvo4::faces::pinch {

// A plane being opened, with the curves along each of its walls.
struct OpenedChains {
  OpenedPlane plane;
  std::vector<WallCurves> curves;
};

// Opens the chains whose bundles part at both ends; none when there is no
// such chain. A chain ending where another was opened in the same pass
// waits for the next.
std::optional<OpenedChains> OpenOnce(const RingPlane& plane, const std::vector<bool>& counts,
                                const std::vector<std::int32_t>& faceOf,
                                const std::vector<WallCurves>& curves,
                                const std::vector<bool>& straight);

}  // namespace kanvo4::faces::pinch
