#include <array>
#include <cstddef>
#include <cstdint>
#include <set>

#include "geometry/LineIntersection.h"
#include "geometry/Quantise.h"
#include "peeling/regions/CoveringIndex.h"
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {
namespace {

// Two edges are the same exactly when their ends fall in the same grid cells.
std::array<std::int32_t, 4> GridKey(const Edge& edge) {
  return {Quantise(edge.start.x), Quantise(edge.start.y), Quantise(edge.end.x),
          Quantise(edge.end.y)};
}

// Keeps the first of every set of same edges, in list order.
void RemoveDuplicates(std::vector<Edge>& edges) {
  std::set<std::array<std::int32_t, 4>> seen;
  std::erase_if(edges, [&](const Edge& edge) { return !seen.insert(GridKey(edge)).second; });
}

// The candidate lies on the reference's line and reaches past both its ends.
bool Covers(const Edge& candidate, const Edge& reference) {
  const Vec2 x = LineIntersection(reference, candidate);
  return x.x == NO_POINT && x.y == NO_POINT && candidate.start <= reference.start &&
         candidate.end >= reference.end;
}

}  // namespace

// Mode 2 drops candidates that run along a reference edge; mode 1 (the same
// list for both) drops duplicates, then what contains a shorter collinear
// element. The references are a snapshot: a removed candidate still removes,
// so whether a candidate goes depends on the references alone.
void RemoveCovering(const std::vector<Edge>& reference, std::vector<Edge>& candidates, int mode) {
  std::vector<Edge> snapshot = reference;
  if (mode == 1 && !snapshot.empty()) {
    RemoveDuplicates(snapshot);
    candidates = snapshot;
  }
  const CoveringIndex index(snapshot);
  std::vector<std::size_t> nearby;
  std::erase_if(candidates, [&](const Edge& candidate) {
    index.Nearby(candidate, nearby);
    for (const std::size_t k : nearby) {
      if (!(mode == 1 && snapshot[k] == candidate) && Covers(candidate, snapshot[k])) {
        return true;
      }
    }
    return false;
  });
}

}  // namespace kanvo4
