/*
 * Groups a chain's curves into bundles by matching how they part at its two ends. OpenOnce tries
 * BundlesOf first, falls back on SplitBundlesOf when that gives fewer than two bundles, and on
 * CrossingLine when the split does too; ApartAlong then adjusts whichever grouping succeeded. Both
 * groupings read the start's walls forwards and the end's backwards, so that the two run from the
 * walk's left to its right.
 */
#include "faces/rings/PinchBundles.h"

namespace kanvo4::faces::pinch {

// Case 2 in Pinches.h: curves parting together are one bundle.
std::vector<Bundle> BundlesOf(const Parting& start, const Parting& end) {
  const std::size_t ends = end.walls.size();
  std::vector<Bundle> bundles;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < start.walls.size() && j < ends) {
    Bundle bundle;
    bundle.startFirst = i;
    bundle.endStop = ends - j;
    WallCurves atEnd;
    const auto add = [](WallCurves& to, const WallCurves& from) {
      for (std::size_t k = 0; k < from.count; ++k) to.Add(from.curves[k]);
    };
    add(bundle.curves, start.curves[i++]);
    // The set that lags grows by a wall until both match. With start walls {1}, {2}, {3} and end
    // walls {3}, {1, 2}, the first bundle takes start places 0 and 1 and end place 1, the second
    // the rest.
    while (!(bundle.curves == atEnd)) {
      // Curves that part at one end but not at the other cannot be
      // bundled: the chain is left as it is.
      if (Within(bundle.curves, atEnd)) {
        if (i == start.walls.size()) return {};
        add(bundle.curves, start.curves[i++]);
      } else {
        if (j == ends) return {};
        add(atEnd, end.curves[ends - 1 - j++]);
      }
    }
    bundle.startStop = i;
    bundle.endFirst = ends - j;
    bundles.push_back(bundle);
  }
  return bundles;
}

// Case 8.
std::vector<Bundle> SplitBundlesOf(const Parting& start, const Parting& end) {
  const std::size_t ends = end.walls.size();
  std::vector<Bundle> bundles;
  std::size_t i = 0;
  std::size_t j = 0;
  WallCurves atStart = start.curves.empty() ? WallCurves() : start.curves[0];
  WallCurves atEnd = ends == 0 ? WallCurves() : end.curves[ends - 1];
  const auto without = [](const WallCurves& from, const WallCurves& less) {
    WallCurves rest;
    for (std::size_t k = 0; k < from.count; ++k) {
      if (!less.Has(from.curves[k])) rest.Add(from.curves[k]);
    }
    return rest;
  };
  // Each round takes the curves common to the current wall at either end. Start {1, 2}, {3}
  // against end {2, 3}, {1} gives {1}, {2}, {3}: the first two share the start, the last two the
  // end.
  while (i < start.walls.size() && j < ends) {
    Bundle bundle;
    for (std::size_t k = 0; k < atStart.count; ++k) {
      if (atEnd.Has(atStart.curves[k])) bundle.curves.Add(atStart.curves[k]);
    }
    // Two sets with curves but none in common would never shrink, and the loop would not end.
    if (bundle.curves.count == 0 || atStart.more || atEnd.more) return {};
    bundle.startFirst = i;
    bundle.startStop = i + 1;
    bundle.endFirst = ends - 1 - j;
    bundle.endStop = ends - j;
    atStart = without(atStart, bundle.curves);
    atEnd = without(atEnd, bundle.curves);
    bundle.shareStart = atStart.count > 0;
    bundle.shareEnd = atEnd.count > 0;
    if (atStart.count == 0 && ++i < start.walls.size()) atStart = start.curves[i];
    if (atEnd.count == 0 && ++j < ends) atEnd = end.curves[ends - 1 - j];
    bundles.push_back(bundle);
  }
  if (i < start.walls.size() || j < ends) return {};
  return bundles;
}

std::int32_t CrossingLine(const Parting& start, const Parting& end,
                          const std::vector<bool>& straight, const WallCurves& along) {
  // With three curves, two are still left along the chain once OpenOnce takes the line off it.
  if (along.count < 3 || along.more || start.curves.empty() || end.curves.empty()) {
    return NO_CURVE;
  }
  const auto alone = [&](const WallCurves& on) {
    const auto curve = static_cast<std::size_t>(on.curves[0]);
    return on.count == 1 && !on.more && curve < straight.size() && straight[curve];
  };
  // Leaving the start from the walk's left to its right; arriving at the
  // end from its right to its left.
  for (const auto& [first, last] :
       {std::pair{&start.curves.front(), &end.curves.front()},
        std::pair{&start.curves.back(), &end.curves.back()}}) {
    if (alone(*first) && *first == *last) return first->curves[0];
  }
  return NO_CURVE;
}

std::vector<Bundle> ApartAlong(const Parting& start, const Parting& end,
                               const std::vector<Bundle>& bundles,
                               const std::vector<std::int32_t>& faceOf, bool metInside) {
  if (!metInside) return bundles;
  std::vector<Bundle> apart{bundles.front()};
  bool lastPlural = bundles.front().curves.count > 1;
  for (std::size_t k = 1; k < bundles.size(); ++k) {
    // Between the last bundle and the next: after the start's last wall of
    // the one, and after the end's last wall of the other.
    Bundle& last = apart.back();
    const Bundle& next = bundles[k];
    const bool nextPlural = next.curves.count > 1;
    if (last.shareStart || last.shareEnd ||
        faceOf[static_cast<std::size_t>(start.faces[last.startStop - 1])] ==
            faceOf[static_cast<std::size_t>(end.faces[next.endStop - 1])]) {
      apart.push_back(next);
    } else if (lastPlural || nextPlural) {
      // With the start shared, Open takes the face between the two from the end's list.
      last.shareStart = true;
      apart.push_back(next);
    } else {
      for (std::size_t m = 0; m < next.curves.count; ++m) last.curves.Add(next.curves.curves[m]);
      // End places run backwards, so joining lowers endFirst and keeps endStop: 2 up to 3 joined
      // with 1 up to 2 becomes 1 up to 3.
      last.startStop = next.startStop;
      last.endFirst = next.endFirst;
      last.shareStart = next.shareStart;
      last.shareEnd = next.shareEnd;
    }
    // This follows the incoming bundle, not the joined one, so three single curves touching in a
    // row can all become one.
    lastPlural = nextPlural;
  }
  return apart;
}

}  // namespace kanvo4::faces::pinch
