/*
 * Flags the straight curves that have the same face on both sides wherever they run alone, and
 * strips flagged curves from the walls. The flags are indexed by curve number, while WithoutLoose
 * returns one entry for each wall it is given, so wall numbers stay valid.
 */
#include "faces/rings/LooseLines.h"

#include <algorithm>
#include <span>

namespace kanvo4::faces::pinch {

// Case 10 in Pinches.h.
std::vector<bool> LooseLines(const RingPlane& plane, const std::vector<bool>& counts,
                             const std::vector<std::int32_t>& faceOf,
                             const std::vector<WallCurves>& curves,
                             const std::vector<bool>& straight) {
  std::vector<bool> loose = straight;
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    const WallCurves& on = curves[w];
    // Only a wall with one known curve can clear a flag, so a straight curve that never runs alone
    // stays loose.
    if (!counts[w] || on.count != 1 || on.more) continue;
    const Wall& wall = plane.walls[w];
    const auto curve = static_cast<std::size_t>(on.curves[0]);
    if (curve < loose.size() && faceOf[static_cast<std::size_t>(wall.leftFace)] !=
                                    faceOf[static_cast<std::size_t>(wall.rightFace)]) {
      loose[curve] = false;
    }
  }
  return loose;
}

std::vector<WallCurves> WithoutLoose(const std::vector<WallCurves>& curves,
                                     const std::vector<bool>& loose) {
  std::vector<WallCurves> kept(curves.size());
  for (std::size_t w = 0; w < curves.size(); ++w) {
    const WallCurves& on = curves[w];
    if (on.more) {
      kept[w] = on;
      continue;
    }
    for (std::size_t k = 0; k < on.count; ++k) {
      const auto curve = static_cast<std::size_t>(on.curves[k]);
      // A curve numbered past the end of the flags is kept.
      if (curve >= loose.size() || !loose[curve]) kept[w].Add(on.curves[k]);
    }
  }
  return kept;
}

}  // namespace kanvo4::faces::pinch
