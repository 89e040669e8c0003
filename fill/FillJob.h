#pragma once

#include <cstdint>

#include "io/RunEnvironment.h"

namespace kanvo4 {

// The fill job of the two fill modes: reads "temp.txt", fills the figure and
// writes "jwc_temp.txt": the colour record first (none for USE_HOST_COLOUR),
// then the fill. An unreadable or too large figure still gets a fresh
// "jwc_temp.txt" with at most the colour record, so the host never takes up
// a stale fill. False when the figure could not be read or filled (too many
// lines, or lines crossing too often), or the file could not be written;
// each failure has shown its message.
bool RunFillJob(std::int32_t fillColour, const RunEnvironment& environment);

}  // namespace kanvo4
