#pragma once

#include <cstdint>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"

namespace kanvo4::faces {

inline constexpr std::int32_t NO_PIECE = -1;

// Takes a figure's edges and arc pieces. Gives, for each edge, the piece it
// is the chord of, or NO_PIECE: an edge is a piece's chord when it names the
// piece (arcIndex) and lies where the piece's chord does, and only the first
// such edge counts. A line's arcIndex is a marker that may equal a piece's
// index in a large figure; its place tells it apart.
std::vector<std::int32_t> ChordPieces(const std::vector<Edge>& edges,
                                      const std::vector<ArcRecord>& arcs);

}  // namespace kanvo4::faces
