#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "faces/plane/Tolerances.h"
#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Vec2.h"

namespace kanvo4::faces {

// A whole circle standing alone: the pieces of its polygon of tangents
// (its apex polygon) need no chords and no tangents of their own, since
// each piece's end lies on the side between its own apex and the one
// before. Most round holes are such circles; a plate with a thousand of
// them is triangulated on as many corners as chords it has, not twice as
// many.
//
// Per piece of the figure: the piece before it along its clear circle
// (NO_PIECE for pieces on none), and whether nothing lies inside that
// circle.
struct ClearPieces {
  std::vector<std::int32_t> before;
  std::vector<bool> hollow;
};

// Takes the figure's edges, its pieces, the piece each edge is the chord of
// (ChordPieces) and each piece's tangent apex (none for a flat piece).
// Gives its clear circles. A clear circle:
// - is a circle (not an ellipse) whose pieces stand one after another in
//   the figure, each chord starting exactly where the one before ends, the
//   last ending a rounding off where the first starts, once round, at
//   least three pieces, each with its chord and its tangents;
// - is drawn once: no other piece lies on it;
// - has its ring to itself: no line, no chord or tangent of another piece,
//   and no other clear circle's ring comes within CLEAR_CIRCLE_MARGIN of the
//   ring between its chords and the circle through its farthest apex, so
//   that nothing joins, bends or zips onto its apex polygon. Parts of the
//   figure lying wholly inside its chords (that margin away) are its
//   content; a circle without content is hollow.
// The check keeps to a grid of cells about the circles' size and costs the
// cells the figure's segments pass; past a budget of cells (long lines
// across many small circles), or for coordinates far beyond the circles'
// size, no circle is clear, and the figure is filled as any other.
ClearPieces ClearCircles(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                         const std::vector<std::int32_t>& pieceOf,
                         const std::vector<std::optional<Vec2>>& apexes);

// Whether a chord starts at the end it shares with the chord before it
// along a clear circle: the nearer one (the first piece's lies a rounding
// off the last piece's).
bool StartsFromBefore(const Edge& chord, const Edge& previous);

}  // namespace kanvo4::faces
