#pragma once

#include <string>
#include <string_view>

#include "geometry/ArcRecord.h"
#include "geometry/Figure.h"
#include "geometry/Vec2.h"

namespace kanvo4 {

// Cutting the figure's circles and arcs into pieces of at most a quarter
// turn (finer with "/W"), each taking part in the loops as its chord.

// Largest subdivision factor: 4000 pieces per full circle.
inline constexpr double MAX_SUBDIVISION = 1000.0;
// Most pieces one arc line may make: a full turn at the largest factor.
inline constexpr double MAX_ARC_PIECES = 5 * MAX_SUBDIVISION;

// Pieces per quarter turn asked for by the run argument: "/W<n>" gives n
// (a to f for 10 to 15, at most MAX_SUBDIVISION; 0 or below means none),
// any other argument 1.
double SubdivisionFactor(std::string_view runArgument);

// Cuts a "ci" line into arc pieces: the pieces to figure.arcs, their chords
// to figure.edges. A circle is "ci x y r", an arc "ci x y r start end ratio
// tilt". Ratio text whose number is 1 makes a circle arc, its tilt added to
// both angles; any other positive finite ratio an elliptic arc, whose angles
// lie on the circle before it is flattened and turned. A ratio of 0 or
// below, or not finite, adds nothing.
void ParseCircleRecord(std::string line, double factor, Figure& figure);

// Completes the piece's chord and middle point and appends both.
void AddArcPiece(ArcRecord piece, Figure& figure);

Vec2 PointOnCircle(const Vec2& centre, double radius, double angle);

// The point at `angle` (degrees, before the tilt) on the piece's circle,
// flattened by its axis ratio across the tilt and turned by it.
Vec2 PointOnPiece(const ArcRecord& piece, double angle);

}  // namespace kanvo4
