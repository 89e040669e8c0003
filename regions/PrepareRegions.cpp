#include "engine/Do1.h"

namespace kanvo4 {

void Do1::PrepareRegions() {
  for (Loop& loop : loops) {
    PrepareLoop(loop);
  }
  for (std::size_t position = 0; position < loops.size(); ++position) {
    if (loops[position].kind == LOOP_OUTER) {
      JoinHoles(position);
    }
  }
}

// Diagonals are not made yet.
void Do1::PrepareLoop(Loop& loop) { static_cast<void>(loop); }

// Holes are not bridged yet.
void Do1::JoinHoles(std::size_t outerPosition) { static_cast<void>(outerPosition); }

}  // namespace kanvo4
