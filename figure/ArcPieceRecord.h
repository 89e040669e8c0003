#pragma once

#include <string>

#include "geometry/ArcRecord.h"

namespace kanvo4 {

// The "sc" record of one arc piece: centre, radius, axis ratio, tilt, start
// angle and sweep (angles in radians) and its fill code.
std::string ArcPieceRecord(const ArcRecord& piece);

}  // namespace kanvo4
