/*
 * Turns an edge round by exchanging its ends, leaving its other fields alone.
 */
#include "engine/Do1.h"

namespace kanvo4 {

void Do1::SwapEnds(Edge& e) {
  const Vec2 first = e.start;
  e.start = e.end;
  e.end = first;
}

}  // namespace kanvo4
