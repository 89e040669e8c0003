#include "peeling/regions/JoinHoles.h"

#include <cstddef>

#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {
namespace {

void FilterAgainstHoles(const std::vector<Loop>& loops, const std::vector<std::int32_t>& holes,
                        std::vector<Edge>& segments) {
  for (const std::int32_t h : holes) {
    std::vector<Edge> boundary = RelatedLoop(loops, h).edges;
    OrientEdges(boundary);
    RemoveCrossing(boundary, segments);
    RemoveCovering(boundary, segments, 2);
  }
}

// The hole's pocket diagonals and its bridges to every later hole, each
// tested only against the two holes concerned.
std::vector<Edge> PocketsAndBridges(const std::vector<Loop>& loops,
                                    const std::vector<std::int32_t>& holes, std::size_t i) {
  std::vector<Edge> segments = RelatedLoop(loops, holes[i]).diagonals;
  for (std::size_t j = i + 1; j < holes.size(); ++j) {
    std::vector<Edge> first = RelatedLoop(loops, holes[i]).edges;
    std::vector<Edge> second = RelatedLoop(loops, holes[j]).edges;
    MakeBridges(first, second, segments);
    OrientEdges(first);
    OrientEdges(second);
    RemoveCrossing(first, segments);
    RemoveCovering(first, segments, 2);
    RemoveCrossing(second, segments);
    RemoveCovering(second, segments, 2);
  }
  return segments;
}

}  // namespace

// Replaces the outer loop's diagonals by the non-crossing set that cuts the
// loop with its holes: inside diagonals first, then bridges to the holes,
// then, hole by hole, its pockets and bridges to later holes.
void JoinHoles(std::vector<Loop>& loops, std::size_t outerPosition) {
  Loop& outer = loops[outerPosition];
  const std::vector<std::int32_t>& holes = outer.relatedLoops;
  std::vector<Edge> segments = outer.diagonals;
  for (const std::int32_t h : holes) {
    std::vector<Edge> boundary = outer.edges;
    MakeBridges(boundary, RelatedLoop(loops, h).edges, segments);
    OrientEdges(boundary);
    RemoveCrossing(boundary, segments);
    RemoveCovering(boundary, segments, 2);
  }
  FilterAgainstHoles(loops, holes, segments);
  for (std::size_t i = 0; i < holes.size(); ++i) {
    AppendEdges(segments, PocketsAndBridges(loops, holes, i));
  }
  FilterAgainstHoles(loops, holes, segments);
  RemoveCrossing(segments, segments);
  RemoveCovering(segments, segments, 1);
  // Bridges between holes number the square of their corners; few are kept.
  segments.shrink_to_fit();
  outer.diagonals = std::move(segments);
}

}  // namespace kanvo4
