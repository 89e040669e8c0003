#pragma once

#include <vector>

#include "support/FigureCorpus.h"

namespace kanvo4::test {

// The corpus' ellipses and elliptic arcs: holes in a plate, discs at many
// tilts and ratios (above 1 too), slots of two half ellipses and two lines,
// D shapes of half ellipses and the lines on their chords, ellipses across
// lines, circles and one another, ellipses touching a wall at an axis end,
// ratio text "1.0" closing a region, some at "/W" factors.
void AddEllipseFigures(std::vector<CorpusFigure>& figures);

}  // namespace kanvo4::test
