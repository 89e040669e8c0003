#include "engine/Do1.h"

namespace kanvo4 {

// Closed loops are not built yet: the pool is emptied, so the run goes on
// with no loop and the output holds the colour record alone.
void Do1::ExtractLoop() { loops.front().edges.clear(); }

}  // namespace kanvo4
