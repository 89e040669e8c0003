#include <algorithm>
#include <cstddef>

#include "engine/Do1.h"

namespace kanvo4 {
namespace {

// Each element removes its later duplicates; removals only ever happen
// behind it, so one stable sweep of the tail per element does the same.
void RemoveDuplicates(std::vector<Edge>& edges) {
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const Edge kept = edges[i];
    const auto tail = edges.begin() + static_cast<std::ptrdiff_t>(i + 1);
    edges.erase(std::remove_if(tail, edges.end(), [&](const Edge& edge) { return edge == kept; }),
                edges.end());
  }
}

// The candidate lies on the reference's line and reaches past both its ends.
bool Covers(const Edge& candidate, const Edge& reference) {
  const Vec2 x = Do1::LineIntersection(reference, candidate);
  return x.x == NO_POINT && x.y == NO_POINT && candidate.start <= reference.start &&
         candidate.end >= reference.end;
}

}  // namespace

// Mode 2 drops candidates that run along a reference edge; mode 1 (the same
// list for both) drops duplicates, then what contains a shorter collinear
// element. The references are a snapshot: a removed candidate still removes.
void Do1::RemoveCovering(const std::vector<Edge>& reference, std::vector<Edge>& candidates,
                         int mode) {
  std::vector<Edge> snapshot = reference;
  if (mode == 1 && !snapshot.empty()) {
    RemoveDuplicates(snapshot);
    candidates = snapshot;
  }
  for (std::size_t i = 0; i < snapshot.size() && !candidates.empty(); ++i) {
    const Edge& snapshotEdge = snapshot[i];
    std::erase_if(candidates, [&](const Edge& candidate) {
      return !(mode == 1 && snapshotEdge == candidate) && Covers(candidate, snapshotEdge);
    });
  }
}

}  // namespace kanvo4
