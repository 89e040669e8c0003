#pragma once

#include "geometry/Figure.h"
#include "geometry/FillOutput.h"

namespace kanvo4 {

// Work the peeling engine may spend on one figure, in its cost units (the
// square of the edges plus the cube of every region's corners): about a
// tenth of a second on a current machine.
inline constexpr double PEELING_BUDGET = 6.0e6;

// The peeling engine's budget for a figure the face engine cannot take: the
// largest figure that engine ever filled (10,000 edges, a region of 500
// corners). Beyond it such a figure is left unfilled.
inline constexpr double NON_FINITE_BUDGET = 1.0e8 + 1.25e8;

// Fills a figure: the records of every area it encloses, after the colour
// record, and the triangles of its "sl" records. This is the one place
// that chooses between the two engines. The peeling engine runs first while
// the figure costs no more than PEELING_BUDGET and holds no ellipse (it
// skips them); its output is kept, byte for byte, when its triangles tile
// exactly the area the face engine fills and both give the same arc
// records, leaving out records that fill nothing (radius or sweep 0).
// Otherwise the face engine's output is taken. A figure the face engine
// cannot take (a number that is not finite, or far beyond any drawing)
// keeps the peeling engine's output of its circles and lines, within
// NON_FINITE_BUDGET. Throws faces::FigureTooComplex when the face engine
// would need more corners than MAX_SUBDIVISION_CORNERS.
FillOutput FillFigure(const Figure& figure);

// True when a fill fills no area: no triangle, and no arc record but those
// of radius or sweep 0.
bool FillsNoArea(const FillOutput& fill);

}  // namespace kanvo4
