#include "engine/Do1.h"

namespace kanvo4 {

// Edges stay in extraction order until chaining puts them head to tail.
void Do1::ChainLoopEdges() {}

}  // namespace kanvo4
