#pragma once

#include <vector>

#include "faces/arcs/ReplacePieces.h"
#include "geometry/ArcRecord.h"

namespace kanvo4::faces {

// Takes a figure's pieces. Where pieces of one circle (the same centre, radius, ratio and tilt)
// overlap without lying exactly on one another (an arc of many turns, two
// arcs sharing part of a circle), gives the replacement of them all for
// ReplacePieces: in the place of the circle's first piece, the slots
// between consecutive piece ends that some piece covers, each once, whose
// chords meet only at their ends, as the arcs do. Gives an empty list when
// no pieces overlap. Time n log n.
PieceParts CircleSlots(const std::vector<ArcRecord>& arcs);

}  // namespace kanvo4::faces
