#pragma once

#include <vector>

#include "support/FigureCorpus.h"

namespace kanvo4::test {

// The corpus' circles touching a larger one from inside where a line, or a
// plate's side, touches both: the inner disc stays a hole, the line a stray
// line. At each quarter of the larger circle, some at "/W" factors, and
// three circles touching at one point. Circles almost as large as the one
// they touch (45 in 50, 52 in 65, 153 in 170, 47 and 46 in 50), whose
// chords run together over a long stretch, alone and with lines through
// the touch, ending there or crossing there at several angles, a plate's
// side along them there and triangles cornered there.
void AddTouchFigures(std::vector<CorpusFigure>& figures);

}  // namespace kanvo4::test
