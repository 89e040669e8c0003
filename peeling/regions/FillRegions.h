#pragma once

#include <string>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/FillOutput.h"
#include "geometry/Loop.h"

namespace kanvo4 {

// Fill records.
// Takes: the prepared loops (diagonals and bridges in place) and the arc list.
// Gives: per loop in list order its "sc" records, then, unless it is a hole,
//   the "sl" records of its region, appended to `out`.
void FillRegions(const std::vector<Loop>& loops, const std::vector<ArcRecord>& arcs,
                 FillOutput& out);

}  // namespace kanvo4
