#include "arcs/ArcHandler.h"
#include "engine/Do1.h"

namespace kanvo4 {

void Do1::FillRegions() {
  ArcHandler arcHandler(*this);
  for (Loop& loop : loops) {
    arcHandler.EmitLoopArcs(loop);
    if (loop.kind != LOOP_HOLE) {
      Triangulate(loop);
    }
  }
}

// No triangles are cut yet.
void Do1::Triangulate(Loop& loop) { static_cast<void>(loop); }

}  // namespace kanvo4
