/*
 * Narrows a covering test to the references whose line value is near the candidate's. The
 * constructor files each reference under its y-axis intercept, or under its start x when steep.
 * Nearby then gathers a window from both sorted lists and adds the references that have no finite
 * value.
 */
#include "peeling/regions/CoveringIndex.h"

#include <algorithm>
#include <cmath>

#include "geometry/LineIntersection.h"
#include "peeling/regions/CoveringIndex.h"

namespace kanvo4 {
namespace {

// Written as a negated comparison so that a NaN extent also counts as steep.
bool IsSteep(const Edge& edge) { return !(std::fabs(edge.end.x - edge.start.x) >= STEEP_EXTENT); }

// Wide enough for the gap test's rounding at any magnitude.
double Window(double value) { return 2.0 * SAME_LINE_GAP + std::fabs(value) * 0x1p-50; }

}  // namespace

CoveringIndex::CoveringIndex(const std::vector<Edge>& references) {
  for (std::size_t k = 0; k < references.size(); ++k) {
    const Edge& reference = references[k];
    const bool steep = IsSteep(reference);
    const double value = steep ? reference.start.x : YAxisIntercept(reference);
    std::vector<Entry>& sorted = steep ? byStartX_ : byIntercept_;
    std::vector<std::size_t>& any = steep ? anyStartX_ : anyIntercept_;
    // A NaN among the sorted entries would break the ordering that std::sort and the binary search
    // rely on.
    if (std::isfinite(value)) {
      sorted.push_back({value, k});
    } else {
      any.push_back(k);
    }
  }
  const auto byValue = [](const Entry& a, const Entry& b) { return a.value < b.value; };
  std::sort(byIntercept_.begin(), byIntercept_.end(), byValue);
  std::sort(byStartX_.begin(), byStartX_.end(), byValue);
}

void CoveringIndex::AddWindow(const std::vector<Entry>& sorted, double value,
                              std::vector<std::size_t>& positions) {
  // No window can be placed around such a value, so the whole list is returned.
  if (!std::isfinite(value)) {
    for (const Entry& entry : sorted) positions.push_back(entry.position);
    return;
  }
  const double window = Window(value);
  const auto first = std::lower_bound(sorted.begin(), sorted.end(), value - window,
                                      [](const Entry& e, double v) { return e.value < v; });
  // The list is ascending, so the first value above the window ends the scan.
  for (auto it = first; it != sorted.end() && it->value <= value + window; ++it) {
    positions.push_back(it->position);
  }
}

void CoveringIndex::Nearby(const Edge& candidate, std::vector<std::size_t>& positions) const {
  positions.clear();
  // Both lists are searched whatever the candidate's own slope. Each reference sits in one list,
  // so no position repeats, but positions do not come out in ascending order.
  AddWindow(byIntercept_, YAxisIntercept(candidate), positions);
  AddWindow(byStartX_, candidate.start.x, positions);
  positions.insert(positions.end(), anyIntercept_.begin(), anyIntercept_.end());
  positions.insert(positions.end(), anyStartX_.begin(), anyStartX_.end());
}

}  // namespace kanvo4
