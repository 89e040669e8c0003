/*
 * Appends straight edges to a loop and looks up loops by their position in a list.
 */
#include "engine/Loop.h"

namespace kanvo4 {

void Loop::AddStraightEdge(double x1, double y1, double x2, double y2) {
  edges.emplace_back(x1, y1, x2, y2);
  // Replaces whatever kind the loop had before.
  kind = LOOP_PLAIN;
}

const Loop& RelatedLoop(const std::vector<Loop>& loops, std::int32_t position) {
  return loops[static_cast<std::size_t>(position)];
}

}  // namespace kanvo4
