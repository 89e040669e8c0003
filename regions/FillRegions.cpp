#include "arcs/ArcHandler.h"
#include "engine/Do1.h"

namespace kanvo4 {

// Per loop, in list order: its arc fill records, then (unless it is a hole)
// the triangles of its region, whose list holds the boundary, the diagonals
// and, for an outer loop, its holes' boundaries.
void Do1::FillRegions() {
  for (const Loop& loop : loops) {
    std::vector<Edge> working = loop.edges;
    ArcHandler(*this).EmitLoopArcs(working);
    AppendEdges(working, loop.diagonals);
    if (loop.kind == LOOP_PLAIN) {
      Triangulate(working, LOOP_PLAIN);
    } else if (loop.kind == LOOP_OUTER) {
      for (const std::int32_t h : loop.relatedLoops) {
        AppendEdges(working, RelatedLoop(loops, h).edges);
      }
      Triangulate(working, LOOP_OUTER);
    }
  }
}

}  // namespace kanvo4
