#pragma once

// The face engine's tolerances, each with its reason, in one place; the
// joining contract first. The fill checker (tests/support/JoinRule.h)
// states the same contract and follows it with code of its own.

namespace kanvo4 {

// THE JOINING CONTRACT, d = FACE_SNAP_DISTANCE.
//
// The figure's ends are the ends of its lines and of its arc pieces (the
// quarters, or finer pieces with "/Wn", their angles in degrees turned into
// radians with pi taken as 3.1415926535).
//
// 1. Two ends join when they lie closer than d (dx * dx + dy * dy < d * d,
//    the differences of their coordinates as read), also along chains of
//    such ends; the ends joined become the smallest of them (x first, then
//    y). Ends d or farther apart join only through such a chain.
// 2. An end (as joined) lies on a line (as joined) when it lies closer than
//    d to it, its foot strictly between the line's ends: with (dx, dy) the
//    line from its start a to its end b and (vx, vy) the end less a,
//    0 < vx * dx + vy * dy < dx * dx + dy * dy and, for the cross product
//    c = dx * vy - dy * vx, c * c < d * d * (dx * dx + dy * dy). The line is
//    bent through it, wherever the end lies along it (beside a crossing,
//    or near the line's own end, too). The distance is measured to the
//    line as the figure has it, never to a line that bending moved: a line
//    bent through one end is not bent further towards the next, and a line
//    moves less than d. A point where a line and an arc end is a line's end.
// 3. Distances within FACE_SNAP_ROUNDING of d (relative) are undecided:
//    the program and the checker evaluate these expressions alike, but an
//    arc's ends come from the sines of each, a unit in the last place apart.
// 4. Curves. An arc is followed by chords, cut finer where anything comes
//    near (see FaceFill.h), and the chords' ends are points on the curve.
//    A point on a curve pulls a line or a chord it lies within d of onto it
//    even where a point before it bent that line or chord (a curve touching
//    a line or another curve runs along the same walls as it, point after
//    point, and the face between them is pinched to nothing, see
//    faces/rings/Pinches.h), but never farther than FACE_CURVE_ZIP from
//    where the figure has it. So an end, a line or a curve that comes
//    within FACE_CURVE_ZIP of an arc without lying on it (within rounding),
//    and an arc's end (one no line ends at) that close to a line, may or
//    may not touch it; a line or curve pulled so moves up to
//    FACE_CURVE_ZIP, and the area between it and the curve it runs along
//    there may go to either side.
// 5. Crossings are cut where the segments cross, the crossing computed
//    exactly and rounded once; no segment is bent through one. Only where
//    the triangulation must move a rounded crossing that lies outside both
//    triangles at it onto a far corner is the segment that met it cut at
//    the crossing (lying within d of it) and laid again through it.
// All of it is done in one stage, plane/Subdivide: the ends joined (1),
// then rounds of cuts, ends onto the walls they lie near (2, 4) and moved
// crossings (5), until a round finds no new cut.
inline constexpr double FACE_SNAP_DISTANCE = 0.0001;
inline constexpr double FACE_SNAP_ROUNDING = 1e-6;
// Three times the snapping distance: far enough for two circles touching
// from inside, and a line along them, to run together until they part
// (the figures of the test corpus need it), near enough to stay far below
// any gap a drawing means.
inline constexpr double FACE_CURVE_ZIP_FACTOR = 3.0;
inline constexpr double FACE_CURVE_ZIP = FACE_CURVE_ZIP_FACTOR * FACE_SNAP_DISTANCE;

// How near a wall's end, in joining distances, a line's end must lie for
// the walls at that vertex to be looked at too (plane/Subdivide.cpp): the
// circle round a triangle on the wall leaves out no more than the joining
// distance times the wall's length over four times the triangle's height,
// a few joining distances but where the triangle is flat (and its corner
// then lies near the wall itself).
inline constexpr double FACE_NEAR_WALL_END_FACTOR = 16.0;

// How far apart, in joining distances, the two sides of a lens may run
// (rings/Pinches.h): wide enough for the thin faces that curves touching
// from inside leave along the touch, where their chords meet, part by a
// rounding and meet again; far below any face a drawing means.
inline constexpr double FACE_LENS_WIDTH_FACTOR = 4.0;

// A clear circle's last end may lie this far from its first
// (arcs/ClearCircles.cpp): half the joining distance, so that the plane
// surely joins them.
inline constexpr double FACE_CIRCLE_CLOSING = 0.5 * FACE_SNAP_DISTANCE;

// Nothing may come this near a clear circle's ring (arcs/ClearCircles.h):
// far beyond every joining reach (four times the pull of touching curves),
// far below any gap a drawing means.
inline constexpr double CLEAR_CIRCLE_MARGIN = 0.0012;

// A gap an open figure's message names is at most this part of the
// figure's size (FigureOpenings.h): ends farther apart are open ends alone.
inline constexpr double GAP_PART_OF_FIGURE = 0.1;

// No constant of its own: a piece whose tangents meet within
// FACE_SNAP_DISTANCE of its chord is its chord alone (see FaceFill.h): the arc lies in the triangle of chord and
// tangents, so arc and chord are then one line at the precision of the
// figure, no farther apart than that.

// How far, relative to the size of its coordinates, a vertex may lie off a
// segment and still be one of its own when the segment's walls are traced
// (TraceChain.h): crossing points are rounded, and the triangulation moves
// a crossing onto a point a few units in the last place away.
inline constexpr double FACE_ON_SEGMENT = 1e-9;

// Where the peeling engine's tangent apex (the crossing of a piece's middle
// radius with the tangent at its chord's start) lies within this many
// radii of the face engine's, the face engine takes the peeling engine's
// (TangentApex.h): far below a drawing's precision, far above the rounding
// of either formula.
inline constexpr double FACE_APEX_AGREEMENT = 1e-9;

}  // namespace kanvo4
