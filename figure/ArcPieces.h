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
// to figure.edges. A circle is "ci x y r", an arc "ci x y r start end 1
// tilt"; an arc of another axis ratio adds nothing.
void ParseCircleRecord(std::string line, double factor, Figure& figure);

// Completes the piece's chord and middle point and appends both.
void AddArcPiece(ArcRecord piece, Figure& figure);

Vec2 PointOnCircle(const Vec2& centre, double radius, double angle);

}  // namespace kanvo4
