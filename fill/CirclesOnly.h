#pragma once

#include "geometry/Figure.h"

namespace kanvo4 {

// Takes a figure as read. Gives it as the peeling engine reads figures:
// without the pieces of ellipses and their chords, which that engine
// skips; the other pieces renumbered in their order, their chords naming
// them. Edges and pieces otherwise keep their order.
Figure CirclesOnly(const Figure& figure);

// True when some piece is elliptic.
bool HasEllipses(const Figure& figure);

}  // namespace kanvo4
