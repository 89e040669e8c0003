#include "peeling/FillEngine.h"

#include <utility>
#include <vector>

#include "peeling/arcs/AssociateArcs.h"
#include "peeling/loops/ChainLoopEdges.h"
#include "peeling/loops/ClassifyNesting.h"
#include "peeling/loops/ExtractLoop.h"
#include "peeling/regions/FillRegions.h"
#include "peeling/regions/PrepareRegions.h"
#include "peeling/regions/RegionCost.h"

namespace kanvo4 {

double FillEngine::EdgeCost(const Figure& figure) {
  const double edges = static_cast<double>(figure.edges.size());
  return edges * edges;
}

// The stages, each working on what the one before gave:
//   1. ExtractLoops: closed chains of the figure's edges, open ones dropped;
//   2. ClassifyNesting: plain, hole and outer loops, holes linked;
//   3. AssociateArcs: chords bulging into the fill become tangent pairs;
//   4. RegionCost: regions too costly to cut leave the figure unfilled;
//   5. ChainLoopEdges: every loop's edges head to tail;
//   6. PrepareRegions: diagonals, and bridges from outer loops to holes;
//   7. FillRegions: per loop its "sc" records, then its "sl" triangles.
std::optional<FillOutput> FillEngine::Run(Figure figure) const {
  const double edgeCost = EdgeCost(figure);
  if (edgeCost > budget_) {
    return std::nullopt;
  }
  std::vector<Loop> loops = ExtractLoops(std::move(figure.edges));
  // Nesting compares every edge with every other, as counted, unless rays
  // keep meeting corners: its own tests are held to the budget.
  if (!ClassifyNesting(loops, budget_)) {
    return std::nullopt;
  }
  AssociateArcs(loops, figure.arcs);
  if (edgeCost + RegionCost(loops) > budget_) {
    return std::nullopt;
  }
  ChainLoopEdges(loops);
  PrepareRegions(loops);
  FillOutput out;
  FillRegions(loops, figure.arcs, out);
  return out;
}

}  // namespace kanvo4
