#pragma once

#include <cstdint>
#include <vector>

#include "faces/arcs/ReplacePieces.h"
#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// Takes a figure's edges, its pieces, the piece each edge is the chord of
// (ChordPieces) and the joining distance. Where a line, or another circle,
// touches a circle (it comes within the joining distance of it without
// crossing it: a line at that distance from the centre, circles whose
// centres lie the sum or the difference of their radii apart), gives the
// replacement of each piece of the circle whose arc holds the point of
// touch farther than the joining distance from its ends: the piece cut
// there, so that the point of touch is an end of its pieces, one point
// where the curves meet and pass each other, not a stretch along which
// they run together. Ellipses are left as they are. Gives an empty list
// where nothing is cut.
PieceParts ContactCuts(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                       const std::vector<std::int32_t>& pieceOf, double joinDistance);

}  // namespace kanvo4::faces
