#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/rings/WallCurves.h"

namespace kanvo4::faces {

// A plane with its pinches opened: its vertices and walls, and the walls
// around each vertex.
struct OpenedPlane {
  std::vector<Vec2> vertices;
  std::vector<Wall> walls;
  std::vector<std::size_t> aroundStart;
  std::vector<std::int32_t> around;
  std::vector<bool> counts;
  // Faces (by the numbers faces belong to) that no counted wall borders
  // any more, each with the face whose fill it takes: a face listed later
  // (taken last), never one listed before.
  std::vector<std::pair<std::int32_t, std::int32_t>> fillOf;
  // The curves along each wall, loose lines left out.
  std::vector<WallCurves> curves;
};

// Takes a plane, the walls that count, the face each face belongs to once
// only those walls cut the plane, the curves along each wall, whether each
// curve (by number) is a straight line, and the distance within which ends
// were joined.
// Curves touching from one side come within the joining distance near
// their point of touch and run along the same walls there (a chain): the
// face between them is pinched to nothing, and its rings would run round
// both curves as one. Gives the plane with each chain copied, walls and
// vertices, once for each group of curves that part from it together, the
// face between two groups between their copies, so that each ring follows
// its curve as drawn; none where nothing is opened. The cases, each with
// corpus figures that take it (tests/support/FigureCorpus*.cpp):
//  1. A chain from a vertex where two to MAX_PINCHED curves come together
//     to one where they part, in the same order from the left, is opened
//     (tangent-circles-inside-1, circle-45-touching-50-inside).
//  2. Curves that part from the chain together, running on along one wall,
//     get one copy, which then forms a chain with the walls they run on
//     along and is opened the same way (line-at-three-circles-touching-
//     inside, round-hole-tangent-to-a-side-drawn-twice-W2).
//  3. Other curves meeting the chain beside its curves (a line through the
//     point of touch) go with the copy on their side, and with the
//     leftmost or rightmost copy at the chain's inner vertices
//     (line-at-circles-touching-inside-left-5).
//  4. A curve may end at an end of the chain and go on as the one other
//     wall there, unless it is straight (d-shape-ending-on-the-circle-it-
//     touches-1, plate-side-at-circle-52-touching-65-inside).
//  5. Where several curves end there, or one among more other walls, each
//     goes on as a wall of a curve ending there too, beside the curves going
//     on and on its side of them as they part at the other end; where none
//     goes on, as the only such walls (elliptic-d-in-a-round-d-both-arcs-
//     starting-at-the-touch, thin-elliptic-d-in-a-wide-one-touching-it-
//     where-its-arc-starts).
//  6. A straight line may go on as another one along two curves touching:
//     a corner at their point of touch (triangle-inside-cornered-at-
//     circle-45-touching-50-inside).
//  7. Curves that cross along a chain, or touch with different faces
//     between them on either side where another wall meets the chain (a
//     line through the point of touch joins them), share one copy: the
//     chain stands for that point. Curves that only touch pass each other
//     and are opened whatever faces lie between them (plate-side-at-
//     circles-touching-inside-right-20). A chain where all share, and a chain of straight
//     lines alone (lines drawn along one another share their walls as
//     drawn), are left as they are (line-through-a-hole-touching-its-
//     plate-1, parts-ending-beside-a-crossing-1).
//  8. Curves that part at one end but go on along one wall at the other
//     are copied apart all the same, their copies sharing their twin of
//     the end where they go on together; two neighbouring groups with
//     different faces between them at the two ends, one of them several
//     curves parting together, share their twin of the chain's start
//     instead of one copy, so that those curves are opened farther on
//     (plate-side-at-circles-touching-inside-bottom-45,
//     plate-side-at-circles-touching-inside-right-45).
//  9. A straight line parting from a chain on one side at one end and on
//     the other at the other crosses it: the rest run on along the chain
//     without it (line-across-circle-47-touching-50-inside).
// 10. A straight line with the same face on both sides wherever it runs
//     alone (a line touching the figure from outside; lines drawn twice on
//     the same ends are one curve, see BuildLayout) belongs to no ring: it counts as no curve along the walls it shares, so it neither
//     joins a chain nor holds curves that part at its two ends in
//     different groups together (d-shapes-10-degrees-full-precision,
//     d-shape-of-a-flat-ellipse-1).
// 11. Where curves that touch part only slowly (a circle almost as large as
//     the one it touches from inside), their chords meet, part by a
//     rounding and meet again: first each face pinched between two groups
//     of curves that meet at both its ends and go on beyond them, never
//     more than FACE_LENS_WIDTH_FACTOR joining distances wide (a lens), is
//     closed: the walls of one side no longer count, those of the other
//     carry both groups' curves, and the face takes the fill of the face
//     between the two groups where they part beyond it (fillOf). Its
//     curves then run along one chain (line-at-circle-52-touching-65-
//     inside, hole-touching-a-round-outline-2).
// The walls around a vertex of two walls have no order to keep.
// The stages: lenses closed (Lenses.h), loose lines left out
// (LooseLines.h), then chains found (PinchChains.h), bundled
// (PinchBundles.h) and opened (OpenChains.h), pass after pass.
std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<bool>& straight, double joinDistance);

}  // namespace kanvo4::faces
