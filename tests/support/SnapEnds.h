#pragma once

#include <vector>

#include "support/CheckerGeometry.h"
#include "support/JoinRule.h"

namespace kanvo4::test {

// The segments with ends that the rule's `ends` reach joins (see JoinRule.h,
// case 1), also along chains, moved onto one point, the smallest of them
// (x first, then y), as the program does, so that a circle whose last piece
// ends a rounding error away from its first start is closed. Order and
// count of the segments stay as given; a segment may become a single point.
std::vector<Segment> SnapEnds(const std::vector<Segment>& segments, JoinRule& rule);

// An end that may bend a segment: a line's end, or a point on an arc (an
// arc piece's end, a point where an arc touches something).
struct BendingEnd {
  Point at;
  bool onArc = false;
};

// The segments, each bent through the `ends` the rule joins it with (see
// JoinRule.h, cases 2 and 4), in order along it: a line's end onto a line
// by the rule's `ends` reach, a point on an arc onto a line by its
// `curveEnds` reach, anything onto a piece of an arc's polyline
// (`onArc[k]`) by its `curves` reach. The end's foot lies strictly between
// the segment's ends, and the segment is measured as given (never as bent).
// A point that is a line's end and on an arc counts as a line's end.
std::vector<Segment> CutAtNearEnds(const std::vector<Segment>& segments,
                                   const std::vector<bool>& onArc, std::vector<BendingEnd> ends,
                                   JoinRule& rule);

}  // namespace kanvo4::test
