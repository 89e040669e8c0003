#pragma once

// Grouping a chain's curves into bundles: curves that part together at
// both ends are opened as one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "faces/rings/PinchChains.h"

namespace kanvo4::faces::pinch {

// Curves that part together at both ends, and stay beside one another
// along the chain: the walls going on from them at the start
// (startFirst up to startStop, counter-clockwise) and at the end.
struct Bundle {
  WallCurves curves;
  std::size_t startFirst = 0;
  std::size_t startStop = 0;
  std::size_t endFirst = 0;
  std::size_t endStop = 0;
  // Whether this bundle and the next one (to its right) share their twin of
  // the chain's start: they go on along one wall there, or they touch (the
  // faces between them differ at the two ends). And of its end: they go on
  // along one wall there.
  bool shareStart = false;
  bool shareEnd = false;
};

// The chain's curves bundled from the walk's left to its right: each bundle
// the fewest walls going on at the start and at the end that carry the same
// curves. Curves that cross along the chain, or part at one end in one
// order and at the other in another, share a bundle.
std::vector<Bundle> BundlesOf(const Parting& start, const Parting& end);

// The chain's curves, from the walk's left to its right, split wherever
// they part at either end: each bundle the curves that go on along one wall
// at the start and along one wall at the end, sharing with its neighbours
// the wall they go on along together at the other end. None where the
// curves part in another order at the two ends (they cross along the
// chain).
std::vector<Bundle> SplitBundlesOf(const Parting& start, const Parting& end);

// The straight curve that crosses the chain, alone along the first wall
// going on at one end and along the last at the other, where two curves
// more run along it; NO_CURVE when none does.
std::int32_t CrossingLine(const Parting& start, const Parting& end,
                          const std::vector<bool>& straight, const WallCurves& along);

// Curves that only touch along the chain pass each other: where nothing
// meets the chain between its ends, the bundles as they are. Where
// something does (a line through the point of touch, a leader ending
// there), it joins the curves it meets: each two neighbouring bundles whose
// faces between differ at the two ends are made one, and the chain stands
// for that point as it is. Where one of the two is several curves that
// part together (they may part from one another farther on), the two stay
// apart instead, touching at the chain's start.
std::vector<Bundle> ApartAlong(const Parting& start, const Parting& end,
                               const std::vector<Bundle>& bundles,
                               const std::vector<std::int32_t>& faceOf, bool metInside);

}  // namespace kanvo4::faces::pinch
