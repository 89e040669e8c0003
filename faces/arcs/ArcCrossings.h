#pragma once

#include <cstdint>
#include <vector>

#include "faces/arcs/TangentTriangles.h"
#include "faces/plane/Subdivision.h"
#include "faces/plane/WallOrigins.h"
#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

// Takes the plane with every origin traced, the origins along its walls,
// the figure's edges (origins below edges.size(); the others are tangents),
// per origin the piece it is the chord of, per piece its origins, the
// pieces, which pieces to look at, and the distance within which curves
// touch. Gives per piece looked at the angles (degrees from its start,
// strictly inside its sweep, ascending) where a line or another circle that
// meets its chord or tangents in the plane crosses or touches its arc: cut
// there, the piece's ends lie where the arc meets them, and its finer
// triangles between chord and tangents stay clear of them.
std::vector<std::vector<double>> ArcCrossings(const Subdivision& plane, const WallOrigins& along,
                                              const std::vector<Edge>& edges,
                                              const std::vector<std::int32_t>& chordPiece,
                                              const std::vector<PieceOrigins>& pieces,
                                              const std::vector<ArcRecord>& arcs,
                                              const std::vector<bool>& lookAt, double touch);

}  // namespace kanvo4::faces
