#include "peeling/loops/ChainLoopEdges.h"

#include <cstddef>
#include <utility>

#include "peeling/loops/TouchingEdge.h"

namespace kanvo4 {
namespace {

// Bounds the length of one chain: at most this many edges follow the first.
constexpr int MAX_CHAIN_PASSES = 100000;

void ChainEdges(std::vector<Edge>& edges) {
  if (edges.empty()) {
    return;
  }
  std::vector<Edge> chained{edges.front()};
  edges.erase(edges.begin());
  Vec2 openEnd = chained.front().end;
  int passes = 0;
  while (!edges.empty()) {
    passes = passes + 1;
    if (passes > MAX_CHAIN_PASSES) {
      break;
    }
    const std::size_t found = FindTouchingEdge(edges, openEnd);
    // Nothing touches the open end, so later passes would find nothing either.
    if (found == NO_EDGE) {
      break;
    }
    const auto next = edges.begin() + static_cast<std::ptrdiff_t>(found);
    if (openEnd == next->end) {
      SwapEnds(*next);
    }
    openEnd = next->end;
    chained.push_back(*next);
    edges.erase(next);
  }
  edges = std::move(chained);
}

}  // namespace

// Puts every loop's edges head to tail, in the direction of its first edge;
// edges the chain cannot reach are dropped.
void ChainLoopEdges(std::vector<Loop>& loops) {
  for (Loop& loop : loops) {
    ChainEdges(loop.edges);
  }
}

}  // namespace kanvo4
