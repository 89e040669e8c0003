#include <cstddef>

#include "engine/Do1.h"

namespace kanvo4 {
namespace {

void RemoveDuplicates(std::vector<Edge>& edges) {
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    std::size_t j = i + 1;
    while (j < edges.size()) {
      if (edges[i] == edges[j]) {
        EraseEdge(edges, j);
      } else {
        ++j;
      }
    }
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
    std::size_t j = 0;
    while (j < candidates.size()) {
      if (mode == 1 && snapshot[i] == candidates[j]) {
        ++j;
      } else if (Covers(candidates[j], snapshot[i])) {
        EraseEdge(candidates, j);
      } else {
        ++j;
      }
    }
  }
}

}  // namespace kanvo4
