#pragma once

#include <string_view>
#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// One arc piece of the figure: at most a quarter turn of its circle, taking
// part in the figure as its chord from `first` to `second`. An elliptic
// piece is that of its circle flattened by `ratio` across the direction
// `tiltRadians` and turned by it; its angles lie on the unflattened circle.
struct FigureArc {
  Point centre;
  double radius = 0.0;
  double startRadians = 0.0;
  double sweepRadians = 0.0;
  Point first;
  Point second;
  double ratio = 1.0;
  double tiltRadians = 0.0;

  bool Elliptic() const { return ratio != 1.0 || tiltRadians != 0.0; }
};

// The point at `radians` (on the unflattened circle) of the piece's curve.
Point OnFigureArc(const FigureArc& arc, double radians);

// The figure as the checker sees it: every straight line, and every arc
// piece with its chord.
struct CheckerFigure {
  std::vector<Segment> lines;
  std::vector<FigureArc> arcs;

  // The lines, then the chords of the arcs, in that order.
  std::vector<Segment> Segments() const;
};

// Reads temp.txt bytes as the program does: four numbers make a line,
// "ci x y r" a circle and "ci x y r start end ratio tilt" an arc (degrees,
// counter-clockwise): a circle arc, its tilt added to both angles, where the
// ratio is the number 1 ("1", "1.0"), else an elliptic arc for a positive
// finite ratio; everything else is skipped. Circles and arcs are cut into
// pieces as "/Wn" in `runArgument` asks: the pieces' angles follow the
// program's arithmetic (a full circle in 4n equal pieces, an arc in n pieces
// per started quarter), their points are computed here with std::cos/sin.
CheckerFigure ReadCheckerFigure(std::string_view figureText, std::string_view runArgument);

// Pieces per quarter that "/Wn" asks for: 1 without "/W", 0 for none.
int SubdivisionOf(std::string_view runArgument);

}  // namespace kanvo4::test
