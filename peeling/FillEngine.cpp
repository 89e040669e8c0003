#include "peeling/FillEngine.h"

#include <utility>

#include "peeling/arcs/AssociateArcs.h"
#include "peeling/loops/ChainLoopEdges.h"
#include "peeling/loops/ClassifyNesting.h"
#include "peeling/loops/ExtractLoop.h"
#include "peeling/regions/FillRegions.h"
#include "peeling/regions/PrepareRegions.h"
#include "peeling/regions/RegionsWithinLimit.h"

namespace kanvo4 {

// The stages, each working on what the one before gave:
//   1. ExtractLoops: closed chains of the figure's edges, open ones dropped;
//   2. ClassifyNesting: plain, hole and outer loops, holes linked;
//   3. AssociateArcs: chords bulging into the fill become tangent pairs;
//   4. RegionsWithinLimit: a region too large to cut refuses the figure;
//   5. ChainLoopEdges: every loop's edges head to tail;
//   6. PrepareRegions: diagonals, and bridges from outer loops to holes;
//   7. FillRegions: per loop its "sc" records, then its "sl" triangles.
EngineFill FillEngine::Run(Figure figure) const {
  std::vector<Loop> loops = ExtractLoops(std::move(figure.edges));
  ClassifyNesting(loops);
  AssociateArcs(loops, figure.arcs);
  EngineFill fill;
  if (!RegionsWithinLimit(loops)) {
    fill.regionTooLarge = true;
    return fill;
  }
  ChainLoopEdges(loops);
  PrepareRegions(loops);
  FillRegions(loops, figure.arcs, fill.records);
  return fill;
}

}  // namespace kanvo4
