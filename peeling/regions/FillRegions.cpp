#include "peeling/regions/FillRegions.h"

#include "peeling/arcs/EmitLoopArcs.h"
#include "peeling/regions/RegionEdges.h"
#include "peeling/regions/Triangulate.h"

namespace kanvo4 {

// Per loop, in list order: its arc fill records, then (unless it is a hole)
// the triangles of its region, whose list holds the boundary, the diagonals
// and, for an outer loop, its holes' boundaries.
void FillRegions(const std::vector<Loop>& loops, const std::vector<ArcRecord>& arcs,
                 FillOutput& out) {
  for (const Loop& loop : loops) {
    std::vector<Edge> working = loop.edges;
    EmitLoopArcs(working, arcs, out.records, &out.arcs);
    AppendEdges(working, loop.diagonals);
    if (loop.kind == LOOP_PLAIN) {
      Triangulate(working, LOOP_PLAIN, out);
    } else if (loop.kind == LOOP_OUTER) {
      for (const std::int32_t h : loop.relatedLoops) {
        AppendEdges(working, RelatedLoop(loops, h).edges);
      }
      Triangulate(working, LOOP_OUTER, out);
    }
  }
}

}  // namespace kanvo4
