#pragma once

#include <string>
#include <vector>

namespace kanvo4::test {

// One figure to fill: temp.txt bytes and the run argument to fill it with.
struct CorpusFigure {
  std::string name;
  std::string text;
  std::string argument;
};

// A few hundred figures, the same on every machine (fixed seeds, own random
// numbers): random simple polygons up to 2,000 corners, combs, spirals,
// holes (touching, sharing corners, nested as islands 3 to 5 deep), tails
// and stray lines at every place in the file, T-joins, crossing and
// overlapping lines, stars, rooms sharing walls, and circles and arcs at
// "/W1" to "/W100", down to drill holes of radius 0.05; leader lines into,
// through and between holes, holes, islands and outlines touching at a
// point, tangent circles, centre lines, arcs closed by a line on their
// chord at many turns, polygons nearly touching the circle round them, and
// lines across the segments between arcs and their chords; ellipses and
// elliptic arcs (see AddEllipseFigures); arcs of one curve written one
// after another, and needle ellipses. Names are unique.
std::vector<CorpusFigure> FigureCorpus();

}  // namespace kanvo4::test
