/*
 * Keeps a small sorted set of curve numbers in a fixed array, so that two sets can be compared
 * place by place.
 */
#include "faces/rings/WallCurves.h"

#include <algorithm>

namespace kanvo4::faces {

void WallCurves::Add(std::int32_t curve) {
  if (Has(curve)) return;
  // The first four added stay, not the smallest: 9, 2, 5, 7, then 1 leaves 2, 5, 7, 9 and sets
  // `more`.
  if (count == MAX_PINCHED) {
    more = true;
    return;
  }
  curves[count++] = curve;
  std::sort(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count));
}

bool WallCurves::operator==(const WallCurves& other) const {
  return count == other.count && more == other.more &&
         std::equal(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count),
                    other.curves.begin());
}

bool WallCurves::Has(std::int32_t curve) const {
  return std::find(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(count), curve) !=
         curves.begin() + static_cast<std::ptrdiff_t>(count);
}

}  // namespace kanvo4::faces
