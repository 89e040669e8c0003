#pragma once

#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

// A place where a figure is open: a gap between two open ends (its middle
// and its width) or an open end alone.
struct Opening {
  Vec2 at;
  double width = 0.0;
  bool gap = false;
};

// Takes a figure's edges (lines, and the chords of arc pieces) and its arc
// pieces. Gives where it is open: the ends that meet no other line or arc,
// with ends within FACE_SNAP_DISTANCE of each other or of a line already
// meeting, as in the face engine. Each open end is paired with one of its
// nearest open ends, nearest pairs first, each end in one gap at most and
// never with the other end of its own straight line (which would close
// nothing); the gaps come first, narrowest first, then the ends left,
// x first. Nothing for a figure the face engine cannot take (a number not
// finite or beyond FACE_MAX_COORDINATE). Time n log n; throws
// faces::FigureTooComplex where the face engine would.
std::vector<Opening> FigureOpenings(const std::vector<Edge>& edges,
                                    const std::vector<ArcRecord>& arcs);

}  // namespace kanvo4
