/*
 * Makes pseudo-random figures as text: a plate, a grid of holes in it, and by chance hatching, a
 * tail, stray lines and a shuffle. RandomFigure passes one random generator and one CorpusText
 * through all the steps, each adding its lines to the text. The plate maker also returns a Plate,
 * from which the later steps learn where they may draw. Since the generator is shared, adding,
 * removing or reordering a draw changes everything drawn after it in that figure.
 */
#include "tools/RandomFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "support/CheckerGeometry.h"
#include "support/CorpusRandom.h"
#include "support/CorpusShapes.h"
#include "support/CorpusText.h"
#include "tools/Hatching.h"

namespace kanvo4::test {

namespace {

struct Box {
  Point low;
  Point high;
};

// A plate as drawn: where its holes may go, its extent, the points of its
// outline tails start from, and what hatch lines end on: a convex outline,
// or the disc round the origin (radius above 0), or neither.
struct Plate {
  std::string kind;
  Box inside;
  Box bounds;
  // Must not be empty: Tail picks one of these points by a random index.
  std::vector<Point> outline;
  std::vector<Point> convex;
  double discRadius = 0.0;
};

// A cell of the grid over the plate: its centre, half its shorter side, and
// a distance from the centre that reaches beyond the plate.
struct Cell {
  Point centre;
  double size = 0.0;
  double reach = 0.0;
};

// A multiple of 15 degrees, from 0 to 345.
double Degrees(CorpusRandom& random) { return 15.0 * static_cast<double>(random.Below(24)); }

// Both ends are included, hence the 1 added. `most` must not be below `least`, as the difference
// is cast to an unsigned type.
int Count(CorpusRandom& random, int least, int most) {
  return least + static_cast<int>(random.Below(static_cast<std::uint64_t>(most - least + 1)));
}

void Lines(const std::vector<Segment>& segments, CorpusText& text) {
  for (const Segment& s : segments) text.Line(s.a, s.b);
}

Box Around(double half) { return {{-half, -half}, {half, half}}; }

// Leaves outline and convex empty and discRadius 0. Each maker has to fill the outline itself, and
// HatchPlate draws nothing unless convex or discRadius is set as well.
Plate NewPlate(std::string kind, const Box& inside, const Box& bounds) {
  Plate plate;
  plate.kind = std::move(kind);
  plate.inside = inside;
  plate.bounds = bounds;
  return plate;
}

Plate RectanglePlate(CorpusRandom& random, CorpusText& text) {
  const double width = random.Uniform(60.0, 120.0);
  const double height = random.Uniform(40.0, 80.0);
  Plate plate =
      NewPlate("rectangle", {{1.0, 1.0}, {width - 1.0, height - 1.0}}, {{0, 0}, {width, height}});
  plate.convex = Rectangle(0, 0, width, height);
  plate.outline = plate.convex;
  text.Polygon(plate.convex);
  return plate;
}

// Quarter arcs at the corners, between the sides.
Plate RoundedPlate(CorpusRandom& random, CorpusText& text) {
  // With a height of at least 40 and r of at most 12, the straight sides keep a length of 16 or
  // more between the arcs.
  const double width = random.Uniform(60.0, 120.0);
  const double height = random.Uniform(40.0, 80.0);
  const double r = random.Uniform(3.0, 12.0);
  text.Line({r, 0}, {width - r, 0});
  // The outline runs counter-clockwise and each arc takes over where the line before it ends: 270
  // degrees is (width - r, 0), and 0 degrees is (width, r).
  text.Arc({width - r, r}, r, 270, 0);
  text.Line({width, r}, {width, height - r});
  text.Arc({width - r, height - r}, r, 0, 90);
  text.Line({width - r, height}, {r, height});
  text.Arc({r, height - r}, r, 90, 180);
  text.Line({0, height - r}, {0, r});
  text.Arc({r, r}, r, 180, 270);
  // Holes stay r away from every side, which keeps them clear of the corner arcs.
  Plate plate = NewPlate("rounded", {{r, r}, {width - r, height - r}}, {{0, 0}, {width, height}});
  // One point on each side, where it meets an arc; the corners of the bounds are not on this
  // outline.
  plate.outline = {{r, 0}, {width, r}, {width - r, height}, {0, height - r}};
  return plate;
}

Plate DiscPlate(CorpusRandom& random, CorpusText& text) {
  const double radius = random.Uniform(30.0, 60.0);
  text.Circle({0, 0}, radius);
  // The corner of a square of half side 0.68 lies 0.96 from its centre, so the box for the holes
  // fits inside the circle.
  Plate plate = NewPlate("disc", Around(0.68 * radius), Around(radius));
  plate.outline = RegularPolygon(8, {0, 0}, radius);
  plate.discRadius = radius;
  return plate;
}

Plate RegularPlate(CorpusRandom& random, CorpusText& text) {
  const int corners = Count(random, 3, 12);
  const double radius = random.Uniform(40.0, 70.0);
  const double turn = random.Uniform(0.0, 2.0 * std::numbers::pi / corners);
  // Distance from the centre to the middle of a side, the nearest the outline comes. A triangle of
  // radius 40 has 20, so its box has half side 13.6 and corners 19.2 out.
  const double inscribed = radius * std::cos(std::numbers::pi / corners);
  Plate plate =
      NewPlate("regular-" + std::to_string(corners), Around(0.68 * inscribed), Around(radius));
  plate.convex = RegularPolygon(corners, {0, 0}, radius, turn);
  plate.outline = plate.convex;
  text.Polygon(plate.convex);
  return plate;
}

// Corners at least 0.4 of the radius out, one per sector of at most 45
// degrees: its sides stay 0.3 of the radius from the centre.
Plate RandomPlate(CorpusRandom& random, CorpusText& text) {
  const int corners = Count(random, 8, 60);
  const double radius = random.Uniform(50.0, 90.0);
  // The corners of this box are 0.28 of the radius out, just within the 0.3 that the sides keep.
  Plate plate =
      NewPlate("polygon-" + std::to_string(corners), Around(0.2 * radius), Around(radius));
  // Convex stays empty because the outline may have notches, and HatchPolygon handles convex
  // polygons only.
  plate.outline = RandomStarShaped(random, corners, {0, 0}, radius);
  text.Polygon(plate.outline);
  return plate;
}

Plate MakePlate(CorpusRandom& random, CorpusText& text) {
  using Maker = Plate (*)(CorpusRandom&, CorpusText&);
  constexpr std::array<Maker, 5> makers{RectanglePlate, RoundedPlate, DiscPlate, RegularPlate,
                                        RandomPlate};
  return makers[random.Below(makers.size())](random, text);
}

std::vector<Point> SquareAround(const Point& c, double half) {
  return Rectangle(c.x - half, c.y - half, c.x + half, c.y + half);
}

// Leaves the cell without a hole.
void Solid(CorpusRandom&, const Cell&, CorpusText&) {}

void RoundHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  // The cell's size is half its shorter side, so a factor of up to 0.85 leaves a gap to the cell's
  // edge and to the holes in neighbouring cells. The other makers keep their holes within the same
  // share.
  text.Circle(cell.centre, cell.size * random.Uniform(0.3, 0.85));
}

void RectangleHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  const double halfWidth = cell.size * random.Uniform(0.3, 0.85);
  const double halfHeight = cell.size * random.Uniform(0.3, 0.85);
  const Point& c = cell.centre;
  text.Polygon(Rectangle(c.x - halfWidth, c.y - halfHeight, c.x + halfWidth, c.y + halfHeight));
}

void PolygonHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  // Three corners will do here, where RandomPlate needs eight: nothing relies on the sides of a
  // hole keeping their distance from its centre.
  const int corners = Count(random, 3, 30);
  text.Polygon(RandomStarShaped(random, corners, cell.centre, 0.85 * cell.size));
}

// Rings alternating hole and island.
void ConcentricCircles(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  const int count = Count(random, 2, 4);
  for (int k = 0; k < count; ++k) {
    // From the largest inwards, in equal steps: size 10 with 4 rings gives radii 8.5, 6.375, 4.25
    // and 2.125. As k stays below count, no radius reaches 0.
    text.Circle(cell.centre, 0.85 * cell.size * (count - k) / count);
  }
}

void IslandInHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  if (random.Below(2) == 0) {
    text.Circle(cell.centre, 0.85 * cell.size);
    // The island's corners lie 0.57 of the size out, inside the circle at 0.85.
    text.Polygon(SquareAround(cell.centre, 0.4 * cell.size));
  } else {
    text.Polygon(SquareAround(cell.centre, 0.85 * cell.size));
    text.Circle(cell.centre, 0.5 * cell.size);
  }
}

// An arc of up to half a turn closed by a line on its chord.
void DShape(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  const double radius = 0.8 * cell.size;
  const double start = Degrees(random);
  double end = start + 15.0 * static_cast<double>(Count(random, 2, 12));
  // One subtraction is enough, as start is at most 345 and the sweep at most 180: 345 + 180 = 525
  // becomes 165, and the arc passes through 0.
  if (end >= 360.0) end -= 360.0;
  text.Arc(cell.centre, radius, start, end);
  text.Line(OnCircle(cell.centre, radius, end), OnCircle(cell.centre, radius, start));
}

void Slot(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  // With r at most 0.4 of the size, the straight sides are at least 0.9 of it long, and the
  // rounded ends reach exactly 0.85 from the centre.
  const double r = cell.size * random.Uniform(0.15, 0.4);
  const double x0 = cell.centre.x - 0.85 * cell.size + r;
  const double x1 = cell.centre.x + 0.85 * cell.size - r;
  const double y = cell.centre.y;
  text.Line({x0, y - r}, {x1, y - r});
  text.Arc({x1, y}, r, 270, 90);
  text.Line({x1, y + r}, {x0, y + r});
  text.Arc({x0, y}, r, 90, 270);
}

void DrillHoles(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  // In drawing units, not a share of the cell, so the four holes stay small however large the cell
  // is.
  const double radius = random.Uniform(0.05, 0.4);
  for (const Point& at : SquareAround(cell.centre, 0.5 * cell.size)) text.Circle(at, radius);
}

// Lines across the hole ending on its outline: it is cut into rooms.
void HatchedHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  const double degrees = Degrees(random);
  const int lines = Count(random, 2, 9);
  if (random.Below(2) == 0) {
    text.Circle(cell.centre, 0.8 * cell.size);
    // The same centre and radius as the circle, so that the chords end on it; the square below is
    // shared between outline and lines for the same reason.
    Lines(HatchDisc(cell.centre, 0.8 * cell.size, degrees, lines), text);
  } else {
    const std::vector<Point> square = SquareAround(cell.centre, 0.8 * cell.size);
    text.Polygon(square);
    Lines(HatchPolygon(square, degrees, lines), text);
  }
}

// A line ending on a round hole, from inside the plate, from beyond it,
// or on through the hole to its centre.
void LeaderIntoHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  const double radius = 0.6 * cell.size;
  const double degrees = Degrees(random);
  const std::uint64_t kind = random.Below(3);
  text.Circle(cell.centre, radius);
  // For size 10 the radius is 6: kind 0 runs from 9 to 6, kind 2 from 9 to the centre. Kind 1
  // starts outside the plate and may cross other cells on its way.
  const double from = kind == 1 ? cell.reach : radius + 0.3 * cell.size;
  const double to = kind == 2 ? 0.0 : radius;
  text.Line(OnCircle(cell.centre, from, degrees), OnCircle(cell.centre, to, degrees));
}

// Round holes, the commonest in drawings, twice as often as the others.
void AddHole(CorpusRandom& random, const Cell& cell, CorpusText& text) {
  using Maker = void (*)(CorpusRandom&, const Cell&, CorpusText&);
  constexpr std::array<Maker, 12> makers{
      Solid,  RoundHole, RectangleHole, PolygonHole, ConcentricCircles, IslandInHole,
      DShape, Slot,      DrillHoles,    HatchedHole, LeaderIntoHole,    RoundHole};
  makers[random.Below(makers.size())](random, cell, text);
}

void Holes(CorpusRandom& random, const Plate& plate, CorpusText& text) {
  const int columns = Count(random, 1, 3);
  const int rows = Count(random, 1, 2);
  const Box& box = plate.inside;
  const double width = (box.high.x - box.low.x) / columns;
  const double height = (box.high.y - box.low.y) / rows;
  // The diagonal of the bounds: no point of the plate is as far as this from a cell's centre, so a
  // leader of this length starts outside.
  const double reach = std::hypot(plate.bounds.high.x - plate.bounds.low.x,
                                  plate.bounds.high.y - plate.bounds.low.y);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // A box from 1 to 101 in x with two columns has centres at 26 and 76.
      const Point centre{box.low.x + width * (i + 0.5), box.low.y + height * (j + 0.5)};
      AddHole(random, {centre, 0.5 * std::min(width, height), reach}, text);
    }
  }
}

void HatchPlate(CorpusRandom& random, const Plate& plate, CorpusText& text) {
  const double degrees = Degrees(random);
  const int lines = Count(random, 3, 12);
  // Lines run from outline to outline, straight across any holes. Rounded and random plates set
  // neither field and get no hatching, though the two draws above are still used up.
  if (!plate.convex.empty()) {
    Lines(HatchPolygon(plate.convex, degrees, lines), text);
  } else if (plate.discRadius > 0.0) {
    Lines(HatchDisc({0, 0}, plate.discRadius, degrees, lines), text);
  }
}

// A line out of the plate from a point of its outline.
void Tail(CorpusRandom& random, const Plate& plate, CorpusText& text) {
  const Point& from = plate.outline[random.Below(plate.outline.size())];
  const double length = random.Uniform(2.0, 10.0);
  const Point centre{(plate.bounds.low.x + plate.bounds.high.x) / 2.0,
                     (plate.bounds.low.y + plate.bounds.high.y) / 2.0};
  // Scales the direction away from the middle of the bounds to unit length. On a 60 by 80 plate, a
  // tail of length 5 from (60, 80) ends at (63, 84).
  const double away = std::hypot(from.x - centre.x, from.y - centre.y);
  text.Line(from, {from.x + length * (from.x - centre.x) / away,
                   from.y + length * (from.y - centre.y) / away});
}

// Anywhere over the plate and a little beyond it.
Point Anywhere(CorpusRandom& random, const Box& bounds) {
  const double x = random.Uniform(bounds.low.x - 10.0, bounds.high.x + 10.0);
  const double y = random.Uniform(bounds.low.y - 10.0, bounds.high.y + 10.0);
  return {x, y};
}

void StrayLines(CorpusRandom& random, const Plate& plate, CorpusText& text) {
  const int count = Count(random, 0, 2);
  for (int k = 0; k < count; ++k) {
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
    // with both calls inside Line, the two ends could change places between compilers.
    const Point from = Anywhere(random, plate.bounds);
    text.Line(from, Anywhere(random, plate.bounds));
  }
}

// Lines in random order, straight ones drawn either way round.
void Scramble(CorpusRandom& random, CorpusText& text) {
  // Swaps each place, from the last down, with a random one at or before it.
  for (std::size_t i = text.lines.size(); i > 1; --i) {
    std::swap(text.lines[i - 1], text.lines[random.Below(i)]);
  }
  for (std::string& line : text.lines) {
    // Circles and arcs start with "ci" and do not hold two end points, so they are kept as they
    // are.
    if (line.starts_with("ci") || random.Below(2) == 0) continue;
    const std::vector<std::string_view> t = SplitTokens(line);
    // "0 0 16 0" becomes "16 0 0 0". The tokens are views into the line, so the new text is put
    // together from copies before it replaces the old.
    line = std::string(t[2]) + " " + std::string(t[3]) + " " + std::string(t[0]) + " " +
           std::string(t[1]);
  }
}

CorpusFigure RandomFigure(std::uint64_t seed, std::size_t index) {
  // The seed fills the upper 32 bits and the index the lower, so pairs do not collide while both
  // stay below 2^32.
  CorpusRandom random((seed << 32U) + index);
  const std::string argument =
      random.Below(2) == 0 ? "" : "/W" + std::to_string(Count(random, 2, 8));
  CorpusText text;
  const Plate plate = MakePlate(random, text);
  Holes(random, plate, text);
  if (random.Below(3) == 0) HatchPlate(random, plate, text);
  if (random.Below(4) == 0) Tail(random, plate, text);
  StrayLines(random, plate, text);
  // Has to come last, since lines added after the shuffle would keep their place and direction.
  if (random.Below(4) == 0) Scramble(random, text);
  // Names count from 1, while the generator takes the index from 0.
  return {"random-figure-" + std::to_string(index + 1) + "-" + plate.kind, text.Text(), argument};
}

}  // namespace

// Each figure starts a generator of its own, so a larger count only adds figures at the end and
// leaves the earlier ones unchanged.
std::vector<CorpusFigure> RandomFigures(std::size_t count, std::uint64_t seed) {
  std::vector<CorpusFigure> figures;
  for (std::size_t i = 0; i < count; ++i) figures.push_back(RandomFigure(seed, i));
  return figures;
}

}  // namespace kanvo4::test
