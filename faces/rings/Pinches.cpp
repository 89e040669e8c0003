#include "faces/rings/Pinches.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "faces/plane/Tolerances.h"
#include "faces/rings/Lenses.h"
#include "faces/rings/LooseLines.h"
#include "faces/rings/OpenChains.h"
#include "faces/rings/PinchWalls.h"
#include "faces/rings/RingParity.h"

namespace kanvo4::faces {

namespace {

// Whether the walls carry two curves or more in all: lenses and pinches lie
// between different curves, so a figure of one curve (a circle alone) has
// none.
bool TwoCurvesOrMore(const std::vector<WallCurves>& curves) {
  std::int32_t one = NO_CURVE;
  for (const WallCurves& on : curves) {
    if (on.more || on.count > 1) return true;
    if (on.count == 1 && on.curves[0] != one) {
      if (one != NO_CURVE) return true;
      one = on.curves[0];
    }
  }
  return false;
}

}  // namespace

std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<bool>& straight, double joinDistance) {
  if (!TwoCurvesOrMore(curves)) return std::nullopt;
  using namespace pinch;
  const RingPlane ring = RingPlaneOf(plane);
  std::optional<Closed> closed =
      CloseLenses(ring, counts, faceOf, curves, straight, FACE_LENS_WIDTH_FACTOR * joinDistance);
  const RingPlane start = closed ? RingPlaneOf(closed->plane) : ring;
  const std::vector<bool>& startCounts = closed ? closed->plane.counts : counts;
  const std::vector<WallCurves>& startCurves = closed ? closed->curves : curves;
  const std::vector<WallCurves> kept = WithoutLoose(
      startCurves, LooseLines(start, startCounts, faceOf, startCurves, straight));
  std::optional<OpenedChains> opened = OpenOnce(start, startCounts, faceOf, kept, straight);
  if (!opened) {
    if (!closed) return std::nullopt;
    opened = OpenedChains{std::move(closed->plane), kept};
  }
  // Curves that ran on together where another parted from them are a chain
  // of their own now. Each pass leaves fewer curves together along walls.
  while (std::optional<OpenedChains> next = OpenOnce(RingPlaneOf(opened->plane), opened->plane.counts,
                                                faceOf, opened->curves, straight)) {
    opened = std::move(next);
  }
  if (closed) opened->plane.fillOf = std::move(closed->fillOf);
  opened->plane.curves = std::move(opened->curves);
  return std::move(opened->plane);
}

}  // namespace kanvo4::faces
