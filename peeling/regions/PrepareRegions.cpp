#include "peeling/regions/PrepareRegions.h"

#include "peeling/regions/JoinHoles.h"
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {

// Hole bridging reads the holes' diagonals, so every loop gets its own first.
void PrepareRegions(std::vector<Loop>& loops) {
  for (Loop& loop : loops) {
    PrepareLoop(loop);
  }
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].kind == LOOP_OUTER) {
      JoinHoles(loops, i);
    }
  }
}

void PrepareLoop(Loop& loop) {
  std::vector<Edge> boundary = loop.edges;
  std::vector<Edge> candidates;
  MakeDiagonals(boundary, candidates);
  OrientEdges(boundary);
  RemoveCrossing(boundary, candidates);
  RemoveCovering(boundary, candidates, 2);
  // Loops with holes are thinned only once their bridges are known.
  if (loop.kind == LOOP_PLAIN) {
    RemoveCrossing(candidates, candidates);
  }
  RemoveCovering(candidates, candidates, 1);
  KeepByRayParity(boundary, candidates, loop.kind);
  // The candidates took the square of the corner count; the few kept stay
  // with the loop until it is filled.
  candidates.shrink_to_fit();
  loop.diagonals = std::move(candidates);
}

}  // namespace kanvo4
