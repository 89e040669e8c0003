#pragma once

#include <vector>

#include "support/FigureCorpus.h"

namespace kanvo4::test {

// The corpus' circles touching a larger one from inside where a line, or a
// plate's side, touches both: the inner disc stays a hole, the line a stray
// line. At each quarter of the larger circle, some at "/W" factors, and
// three circles touching at one point.
void AddTouchFigures(std::vector<CorpusFigure>& figures);

}  // namespace kanvo4::test
