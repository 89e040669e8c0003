#pragma once

// Closing lenses: thin faces between curves that touch, drawn as chords
// that meet, part by a rounding and meet again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>
#include <optional>

#include "faces/rings/PinchWalls.h"

namespace kanvo4::faces::pinch {

// A plane whose lenses were closed: each lens's dropped walls no longer
// count, and its kept walls carry the dropped curves too, with the face
// beyond the dropped walls where the lens was. Each closed lens's face
// takes the fill of the face `fillOf` names.
struct Closed {
  OpenedPlane plane;
  std::vector<WallCurves> curves;
  std::vector<std::pair<std::int32_t, std::int32_t>> fillOf;
};

// Closes the lenses of the plane, pass after pass (a lens between curves
// that a closed lens joined is found in the next); none when there are
// none.
std::optional<Closed> CloseLenses(const RingPlane& ring, const std::vector<bool>& counts,
                                  const std::vector<std::int32_t>& faceOf,
                                  const std::vector<WallCurves>& curves,
                                  const std::vector<bool>& straight, double width);

}  // namespace kanvo4::faces::pinch
