#include "support/FigureCorpus.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "support/CorpusRandom.h"
#include "support/CorpusShapes.h"
#include "support/CorpusText.h"
#include "support/FigureCorpusEllipses.h"
#include "support/FigureCorpusTouches.h"

namespace kanvo4::test {

namespace {

using Figures = std::vector<CorpusFigure>;

void Add(Figures& figures, std::string name, const CorpusText& text, std::string argument = "") {
  figures.push_back({std::move(name), text.Text(), std::move(argument)});
}

// Lines in random order, each drawn either way round.
void Scramble(CorpusText& text, CorpusRandom& random) {
  for (std::size_t i = text.lines.size(); i > 1; --i) {
    std::swap(text.lines[i - 1], text.lines[random.Below(i)]);
  }
  for (std::string& line : text.lines) {
    if (line.starts_with("ci") || random.Below(2) == 0) continue;
    const auto tokens = SplitTokens(line);
    line = std::string(tokens[2]) + " " + std::string(tokens[3]) + " " + std::string(tokens[0]) +
           " " + std::string(tokens[1]);
  }
}

void RandomPolygons(Figures& figures) {
  const int corners[] = {3, 4, 5, 7, 12, 30, 100, 300, 1000, 2000};
  for (const int n : corners) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      CorpusRandom random(seed * 1000 + static_cast<std::uint64_t>(n));
      CorpusText text;
      text.Polygon(RandomStarShaped(random, n, {0.0, 0.0}, 100.0));
      if (seed == 3) Scramble(text, random);
      Add(figures, "polygon-" + std::to_string(n) + "-" + std::to_string(seed), text);
    }
  }
  const double radii[] = {1.0, 25.0, 1000.0};
  for (const double radius : radii) {
    CorpusRandom random(static_cast<std::uint64_t>(radius) + 77);
    CorpusText text;
    text.Polygon(RandomStarShaped(random, 200, {radius, -radius / 2}, radius));
    Add(figures, "polygon-200-radius-" + CorpusText::Number(radius).substr(0, 4), text);
  }
  for (const int n : {3, 6, 20, 200, 1000}) {
    CorpusText text;
    text.Polygon(RegularPolygon(n, {0.0, 0.0}, 25.0));
    Add(figures, "regular-" + std::to_string(n) + "-radius-25", text);
  }
}

void CombsAndSpirals(Figures& figures) {
  for (const int teeth : {2, 5, 20, 100, 400}) {
    CorpusText text;
    text.Polygon(Comb(teeth, 1.0, 1.0, 10.0));
    Add(figures, "comb-" + std::to_string(teeth), text);
  }
  CorpusText thin;
  thin.Polygon(Comb(50, 0.5, 0.1, 20.0));
  Add(figures, "comb-narrow-gaps", thin);
  for (const double turns : {1.0, 2.0, 4.0, 8.0}) {
    for (const int steps : {16, 64}) {
      CorpusText text;
      text.Polygon(Spiral(turns, steps, 2.0));
      Add(figures,
          "spiral-" + std::to_string(static_cast<int>(turns)) + "-turns-" + std::to_string(steps),
          text);
    }
  }
}

void Holes(Figures& figures) {
  for (const int k : {1, 2, 3, 5, 10}) {
    CorpusText text;
    text.Polygon(Rectangle(0, 0, 10.0 * k, 10.0 * k));
    for (int i = 0; i < k; ++i) {
      for (int j = 0; j < k; ++j)
        text.Polygon(Rectangle(10 * i + 3, 10 * j + 3, 10 * i + 7, 10 * j + 7));
    }
    Add(figures, "square-holes-" + std::to_string(k) + "x" + std::to_string(k), text);
  }
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    CorpusRandom random(seed + 500);
    CorpusText text;
    const int corners = static_cast<int>(5 + random.Below(60));
    text.Polygon(RegularPolygon(corners, {0, 0}, 100.0));
    // Holes inside the inscribed circle, in cells that keep them apart.
    for (int cell = 0; cell < 6; ++cell) {
      const Point centre{-40.0 + 40.0 * (cell % 3), -20.0 + 40.0 * (cell / 3)};
      text.Polygon(RandomStarShaped(random, static_cast<int>(3 + random.Below(40)), centre, 15.0));
    }
    if (seed % 2 == 0) Scramble(text, random);
    Add(figures, "random-holes-" + std::to_string(seed), text);
  }
  CorpusText dense;
  CorpusRandom random(4242);
  dense.Polygon(RandomStarShaped(random, 1500, {0, 0}, 300.0));
  for (int i = 0; i < 4; ++i) {
    dense.Polygon(RandomStarShaped(random, 100, {-60.0 + 40.0 * i, 0.0}, 15.0));
  }
  Add(figures, "polygon-1500-with-holes", dense);
}

void Islands(Figures& figures) {
  for (const int depth : {3, 4, 5}) {
    CorpusText squares;
    CorpusText stars;
    CorpusText circles;
    CorpusRandom random(static_cast<std::uint64_t>(depth) * 31);
    for (int level = 0; level < depth; ++level) {
      const double half = 50.0 - 10.0 * level;
      squares.Polygon(Rectangle(-half, -half, half, half));
      stars.Polygon(
          Scaled(RandomStarShaped(random, 40, {0, 0}, 100.0), {0, 0}, std::pow(0.35, level)));
      circles.Circle({0, 0}, half);
    }
    Add(figures, "islands-squares-" + std::to_string(depth), squares);
    Add(figures, "islands-random-" + std::to_string(depth), stars);
    Add(figures, "islands-circles-" + std::to_string(depth), circles);
    Add(figures, "islands-circles-" + std::to_string(depth) + "-W4", circles, "/W4");
  }
  CorpusText mixed;
  mixed.Polygon(Rectangle(-50, -50, 50, 50));
  mixed.Circle({0, 0}, 40);
  mixed.Polygon(Rectangle(-25, -25, 25, 25));
  mixed.Circle({0, 0}, 20);
  mixed.Polygon(RegularPolygon(6, {0, 0}, 10));
  Add(figures, "islands-mixed-5", mixed, "/W3");
}

void TouchingHoles(Figures& figures) {
  const auto with = [&](const std::string& name, std::vector<std::vector<Point>> holes) {
    CorpusText text;
    text.Polygon(Rectangle(0, 0, 40, 30));
    for (const auto& hole : holes) text.Polygon(hole);
    Add(figures, "touching-" + name, text);
  };
  with("holes-sharing-a-side", {Rectangle(5, 5, 15, 15), Rectangle(15, 5, 25, 15)});
  with("holes-sharing-part-of-a-side", {Rectangle(5, 5, 15, 15), Rectangle(15, 10, 25, 25)});
  with("holes-sharing-a-corner", {Rectangle(5, 5, 15, 15), Rectangle(15, 15, 25, 25)});
  with("hole-on-the-outer-side", {Rectangle(10, 0, 20, 10)});
  with("hole-at-the-outer-corner", {Rectangle(0, 0, 10, 10)});
  with("hole-corner-on-the-outer-side", {{{20, 0}, {25, 10}, {15, 10}}});
  with("hole-corner-on-the-outer-corner", {{{0, 0}, {10, 5}, {5, 10}}});
  with("three-holes-round-a-corner",
       {Rectangle(10, 10, 20, 20), Rectangle(20, 20, 30, 28), Rectangle(20, 2, 30, 10)});
  with("checkerboard",
       {Rectangle(4, 4, 12, 12), Rectangle(12, 12, 20, 20), Rectangle(20, 4, 28, 12),
        Rectangle(28, 12, 36, 20), Rectangle(4, 20, 12, 26)});
}

// A line added at every place in the file of a square (before, between and
// after its sides).
void LinesAtEveryPlace(Figures& figures) {
  const std::vector<std::pair<std::string, std::pair<Point, Point>>> extras{
      {"tail-out", {{10, 10}, {15, 14}}},      {"tail-in", {{0, 0}, {4, 3}}},
      {"stray-outside", {{20, 0}, {25, 5}}},   {"stray-inside", {{2, 2}, {7, 3}}},
      {"tail-from-a-side", {{5, 0}, {5, -4}}}, {"wall-half-across", {{0, 5}, {6, 5}}}};
  for (const auto& [kind, line] : extras) {
    for (std::size_t place = 0; place <= 4; ++place) {
      CorpusText text;
      text.Polygon(Rectangle(0, 0, 10, 10));
      CorpusText extra;
      extra.Line(line.first, line.second);
      text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(place), extra.lines[0]);
      Add(figures, kind + "-at-" + std::to_string(place), text);
    }
  }
  CorpusText bridge;
  bridge.Polygon(Rectangle(0, 0, 30, 30));
  bridge.Line({0, 15}, {10, 15});
  bridge.Polygon(Rectangle(10, 10, 20, 20));
  Add(figures, "line-from-hole-to-outer-side", bridge);
  CorpusText tree;
  tree.Polygon(Rectangle(0, 0, 30, 30));
  tree.Line({15, 15}, {20, 15});
  tree.Line({15, 15}, {15, 22});
  tree.Line({15, 15}, {8, 8});
  tree.Line({40, 0}, {45, 5});
  tree.Line({45, 5}, {50, 0});
  Add(figures, "stray-trees-inside-and-out", tree);
}

void TJoinsAndRooms(Figures& figures) {
  CorpusText two;
  two.Polygon(Rectangle(0, 0, 20, 10));
  two.Line({10, 0}, {10, 10});
  Add(figures, "t-join-two-rooms", two);
  CorpusText three;
  three.Polygon(Rectangle(0, 0, 20, 10));
  three.Line({10, 0}, {10, 10});
  three.Line({10, 5}, {20, 5});
  Add(figures, "t-join-three-rooms", three);
  CorpusText e;
  e.Polygon(Rectangle(0, 0, 20, 20));
  e.Line({0, 5}, {12, 5});
  e.Line({0, 15}, {12, 15});
  Add(figures, "t-join-walls-half-across", e);
  CorpusText h;
  h.Line({0, 0}, {0, 20});
  h.Line({20, 0}, {20, 20});
  h.Line({0, 10}, {20, 10});
  h.Line({0, 0}, {20, 0});
  Add(figures, "t-join-open-top", h);
  for (const auto& [columns, rows] : {std::pair{2, 2}, std::pair{3, 4}, std::pair{10, 10}}) {
    CorpusText walls;
    for (int i = 0; i <= columns; ++i) walls.Line({10.0 * i, 0}, {10.0 * i, 10.0 * rows});
    for (int j = 0; j <= rows; ++j) walls.Line({0, 10.0 * j}, {10.0 * columns, 10.0 * j});
    Add(figures, "rooms-long-walls-" + std::to_string(columns) + "x" + std::to_string(rows), walls);
    CorpusText boxes;
    for (int i = 0; i < columns; ++i) {
      for (int j = 0; j < rows; ++j)
        boxes.Polygon(Rectangle(10 * i, 10 * j, 10 * i + 10, 10 * j + 10));
    }
    Add(figures, "rooms-own-walls-" + std::to_string(columns) + "x" + std::to_string(rows), boxes);
  }
  CorpusText uneven;
  uneven.Polygon(Rectangle(0, 0, 30, 20));
  uneven.Line({12, 0}, {12, 20});
  uneven.Line({12, 8}, {30, 8});
  uneven.Line({21, 8}, {21, 20});
  uneven.Line({0, 13}, {12, 13});
  Add(figures, "rooms-uneven", uneven);
}

void CrossingAndOverlapping(Figures& figures) {
  CorpusText hash;
  hash.Line({0, 10}, {30, 10});
  hash.Line({0, 20}, {30, 20});
  hash.Line({10, 0}, {10, 30});
  hash.Line({20, 0}, {20, 30});
  Add(figures, "hash-sign", hash);
  CorpusText overshoot;
  overshoot.Line({-3, 0}, {13, 0});
  overshoot.Line({10, -3}, {10, 13});
  overshoot.Line({13, 10}, {-3, 10});
  overshoot.Line({0, 13}, {0, -3});
  Add(figures, "sides-overshooting-corners", overshoot);
  CorpusText two;
  two.Polygon(Rectangle(0, 0, 20, 10));
  two.Polygon(Rectangle(10, 5, 30, 15));
  Add(figures, "overlapping-rectangles", two);
  CorpusText inner;
  inner.Polygon(Rectangle(0, 0, 20, 10));
  inner.Polygon(Rectangle(5, -5, 15, 15));
  Add(figures, "crossing-rectangles", inner);
  CorpusText twice;
  twice.Polygon(Rectangle(0, 0, 10, 10));
  twice.Polygon(Rectangle(0, 0, 10, 10));
  Add(figures, "square-drawn-twice", twice);
  CorpusText pieces;
  pieces.Polygon(Rectangle(0, 0, 10, 10));
  pieces.Line({0, 0}, {6, 0});
  pieces.Line({4, 0}, {10, 0});
  pieces.Line({10, 10}, {10, 0});
  Add(figures, "sides-doubled-in-pieces", pieces);
  // A side drawn again along a round hole tangent to it: the lines part no
  // faces only where they run together, so they still part the hole from
  // the plate where the circle runs along them.
  CorpusText tangentTwice;
  tangentTwice.Polygon(Rectangle(0, 0, 16, 16));
  tangentTwice.Circle({1, 8}, 1);
  tangentTwice.Line({0, 16}, {0, 0});
  Add(figures, "round-hole-tangent-to-a-side-drawn-twice", tangentTwice);
  Add(figures, "round-hole-tangent-to-a-side-drawn-twice-W2", tangentTwice, "/W2");
  // Two circles touching from inside at a square's corner, its side there
  // drawn twice: the two lines are one, as the side drawn once.
  CorpusText cornerTwice;
  cornerTwice.Polygon(Rectangle(3, 3, 7, 7));
  cornerTwice.Circle({3, 0}, 3);
  cornerTwice.Line({3, 3}, {7, 3});
  cornerTwice.Line({0, 0}, {2, 8});
  cornerTwice.Circle({3, 1}, 2);
  cornerTwice.Circle({1, 0}, 0.5);
  Add(figures, "circles-touching-inside-at-a-corner-whose-side-is-drawn-twice", cornerTwice);
  CorpusText thrice;
  thrice.exact = true;
  for (int k = 0; k < 3; ++k) {
    thrice.Polygon(Rectangle(1.5, 1.5, 8.5, 8.5));
    thrice.Polygon(Rectangle(-5.5, -5.5, 1.5, 1.5));
  }
  thrice.ArcLine({2.5, 3}, 1, 135, 285, "0.333333", 0);
  thrice.Line({2.7588190451025203, 2.678025046545586}, {1.7928932188134525, 3.2357020246932553});
  Add(figures, "elliptic-d-across-squares-drawn-three-times", thrice);
  CorpusText split;
  split.Line({0, 0}, {4, 0});
  split.Line({4, 0}, {7, 0});
  split.Line({7, 0}, {10, 0});
  split.Line({10, 0}, {10, 10});
  split.Line({10, 10}, {0, 10});
  split.Line({0, 10}, {0, 0});
  Add(figures, "side-in-collinear-pieces", split);
  CorpusText bow;
  bow.Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  Add(figures, "bow-tie", bow);
  for (const int count : {4, 8, 16}) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      CorpusRandom random(seed * 100 + static_cast<std::uint64_t>(count));
      CorpusText text;
      for (int i = 0; i < count; ++i) {
        // Braced lists are read in order, function arguments in an order of
        // the compiler's choosing: the corpus must not depend on it.
        const Point from{random.Uniform(-50, 0), random.Uniform(-50, 50)};
        const Point to{random.Uniform(0, 50), random.Uniform(-50, 50)};
        text.Line(from, to);
      }
      Add(figures, "random-crossing-lines-" + std::to_string(count) + "-" + std::to_string(seed),
          text);
    }
  }
}

void Stars(Figures& figures) {
  const std::pair<int, int> stars[] = {{5, 2}, {7, 2}, {7, 3}, {9, 2}, {9, 4}, {11, 5}, {17, 8}};
  for (const auto& [corners, step] : stars) {
    CorpusText text;
    text.Polygon(StarPath(corners, step, {0, 0}, 20.0));
    Add(figures, "star-" + std::to_string(corners) + "-" + std::to_string(step), text);
  }
  CorpusText lines;
  const std::vector<Point> path = StarPath(5, 2, {0, 0}, 20.0);
  // The five lines drawn past the star's points.
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Point& a = path[i];
    const Point& b = path[(i + 1) % path.size()];
    lines.Line({a.x - 0.2 * (b.x - a.x), a.y - 0.2 * (b.y - a.y)},
               {b.x + 0.2 * (b.x - a.x), b.y + 0.2 * (b.y - a.y)});
  }
  Add(figures, "star-5-lines-overshooting", lines);
}

void RoundHoles(Figures& figures) {
  const char* factors[] = {"", "/W1", "/W2", "/W3", "/W5", "/W10", "/Wc", "/W25", "/W50", "/W100"};
  for (const char* factor : factors) {
    const std::string suffix = *factor != '\0' ? std::string("-") + (factor + 1) : "-plain";
    CorpusText hole;
    hole.Polygon(Rectangle(0, 0, 100, 60));
    hole.Circle({50, 30}, 20);
    Add(figures, "round-hole" + suffix, hole, factor);
    CorpusText disc;
    disc.Circle({0, 0}, 10);
    Add(figures, "disc" + suffix, disc, factor);
  }
  for (const char* factor : {"", "/W4", "/W100"}) {
    const std::string suffix = *factor != '\0' ? std::string("-") + (factor + 1) : "-plain";
    CorpusText square;
    square.Circle({0, 0}, 30);
    square.Polygon(Rectangle(-10, -10, 10, 10));
    Add(figures, "disc-with-square-hole" + suffix, square, factor);
    CorpusText ring;
    ring.Circle({0, 0}, 30);
    ring.Circle({0, 0}, 20);
    Add(figures, "annulus" + suffix, ring, factor);
    CorpusText off;
    off.Circle({0, 0}, 30);
    off.Circle({12, 5}, 9);
    off.Circle({-12, -5}, 6);
    Add(figures, "disc-with-two-round-holes" + suffix, off, factor);
  }
}

void Arcs(Figures& figures) {
  for (const char* factor : {"", "/W2", "/W7", "/W100"}) {
    const std::string suffix = *factor != '\0' ? std::string("-") + (factor + 1) : "-plain";
    CorpusText rounded;
    rounded.Line({5, 0}, {35, 0});
    rounded.Arc({35, 5}, 5, 270, 0);
    rounded.Line({40, 5}, {40, 25});
    rounded.Arc({35, 25}, 5, 0, 90);
    rounded.Line({35, 30}, {5, 30});
    rounded.Arc({5, 25}, 5, 90, 180);
    rounded.Line({0, 25}, {0, 5});
    rounded.Arc({5, 5}, 5, 180, 270);
    Add(figures, "rounded-rectangle" + suffix, rounded, factor);
    CorpusText d;
    d.Line({-10, 0}, {10, 0});
    d.Arc({0, 0}, 10, 0, 180);
    Add(figures, "half-disc" + suffix, d, factor);
    CorpusText bulge;
    bulge.Line({0, 0}, {10, 0});
    bulge.Line({10, 0}, {10, 10});
    bulge.Arc({5, 15}, 7.0710678118654755, 225, 315);
    bulge.Line({0, 10}, {0, 0});
    Add(figures, "arc-bulging-in" + suffix, bulge, factor);
    CorpusText slot;
    slot.Line({0, 0}, {20, 0});
    slot.Arc({20, 5}, 5, 270, 90);
    slot.Line({20, 10}, {0, 10});
    slot.Arc({0, 5}, 5, 90, 270);
    Add(figures, "slot" + suffix, slot, factor);
    CorpusText tilted;
    tilted.Line({0, 0}, {10, 0});
    tilted.Arc({5, 0}, 5, -30, 150, 30);
    Add(figures, "tilted-arc-over-a-line" + suffix, tilted, factor);
    CorpusText pie;
    pie.Line({0, 0}, {20, 0});
    pie.Arc({0, 0}, 20, 0, 300);
    pie.Line({0, 0}, {10, -17.320508075688775});
    Add(figures, "pie-300-degrees" + suffix, pie, factor);
    CorpusText crossing;
    crossing.Polygon(Rectangle(0, 0, 30, 20));
    crossing.Circle({30, 10}, 8);
    Add(figures, "circle-across-a-side" + suffix, crossing, factor);
    CorpusText pair;
    pair.Circle({0, 0}, 10);
    pair.Circle({12, 0}, 10);
    Add(figures, "overlapping-circles" + suffix, pair, factor);
  }
}

void DrillHoles(Figures& figures) {
  for (const double radius : {0.05, 0.1, 0.2, 0.4}) {
    for (const char* factor : {"", "/W1", "/W4", "/W10", "/W100"}) {
      CorpusText plate;
      plate.Polygon(Rectangle(0, 0, 20, 10));
      for (int i = 0; i < 4; ++i) plate.Circle({2.0 + 5.0 * i, 5.0}, radius);
      const std::string suffix = *factor != '\0' ? std::string("-") + (factor + 1) : "-plain";
      Add(figures, "drill-holes-r" + CorpusText::Number(radius).substr(0, 4) + suffix, plate,
          factor);
    }
  }
  CorpusText many;
  many.Polygon(Rectangle(0, 0, 100, 100));
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j)
      many.Circle({5.0 + 10.0 * i, 5.0 + 10.0 * j}, 0.4 + 0.3 * ((i + j) % 4));
  }
  Add(figures, "plate-with-100-holes-W2", many, "/W2");
}

// A plate, 100 by 60, for the holes, lines and islands below.
const std::vector<Point> kPlate = Rectangle(0, 0, 100, 60);

std::string FactorSuffix(const std::string& factor) {
  return factor.empty() ? "" : "-" + factor.substr(1);
}

struct Leader {
  std::string name;
  std::string factor;
  Point from;
  Point to;
};

// Lines that lead into a hole, through it or from one hole to another
// without dividing the plate: the holes stay empty, islands stay filled.
void LeaderLines(Figures& figures) {
  const Leader intoRound[] = {
      {"leader-into-round-hole-1", "", {0, 30}, {42, 30}},
      {"leader-into-round-hole-2", "/W3", {0, 0}, {50, 30}},  // from a corner to the centre
      {"leader-into-round-hole-3", "", {50, 60}, {50, 45}},   // ending on the hole's top
      {"leader-into-round-hole-4", "/W2", {100, 50}, {60, 33}},
      {"leader-through-round-hole-1", "", {0, 30}, {80, 30}},
      {"leader-through-round-hole-2", "/W4", {20, 0}, {75, 55}},
      {"leader-from-outside-into-round-hole-1", "", {-20, 30}, {45, 30}},
      {"leader-from-outside-into-round-hole-2", "/W5", {50, 80}, {52, 35}}};
  for (const Leader& leader : intoRound) {
    CorpusText text;
    text.Polygon(kPlate);
    text.Circle({50, 30}, 15);
    text.Line(leader.from, leader.to);
    Add(figures, leader.name, text, leader.factor);
  }
  const Leader intoSquare[] = {
      {"leader-into-square-hole-1", "", {0, 30}, {50, 30}},
      {"leader-into-square-hole-2", "", {0, 0}, {40, 20}},  // corner to corner
      {"leader-into-square-hole-3", "", {100, 60}, {55, 35}},
      {"leader-into-square-hole-4", "", {50, 0}, {50, 20}},  // ending on the hole's side
      {"leader-through-square-hole-1", "", {0, 25}, {75, 35}},
      {"leader-from-outside-into-square-hole-1", "", {120, 70}, {55, 35}}};
  for (const Leader& leader : intoSquare) {
    CorpusText text;
    text.Polygon(kPlate);
    text.Polygon(Rectangle(40, 20, 60, 40));
    text.Line(leader.from, leader.to);
    Add(figures, leader.name, text, leader.factor);
  }
  CorpusText roundToRound;
  roundToRound.Polygon(kPlate);
  roundToRound.Circle({30, 30}, 10);
  roundToRound.Circle({70, 30}, 10);
  roundToRound.Line({40, 30}, {60, 30});
  Add(figures, "leader-from-hole-to-hole-1", roundToRound);
  CorpusText inside;
  inside.Polygon(kPlate);
  inside.Circle({30, 30}, 10);
  inside.Circle({70, 30}, 10);
  inside.Line({36, 31}, {64, 29});
  Add(figures, "leader-from-hole-to-hole-2", inside, "/W2");
  CorpusText squareToRound;
  squareToRound.Polygon(kPlate);
  squareToRound.Polygon(Rectangle(15, 20, 35, 40));
  squareToRound.Circle({70, 30}, 10);
  squareToRound.Line({35, 40}, {70, 30});
  Add(figures, "leader-from-hole-to-hole-3", squareToRound);
  CorpusText toSquareIsland;
  toSquareIsland.Polygon(kPlate);
  toSquareIsland.Circle({50, 30}, 25);
  toSquareIsland.Polygon(Rectangle(42, 22, 58, 38));
  toSquareIsland.Line({25, 30}, {42, 30});
  Add(figures, "leader-from-hole-to-island-1", toSquareIsland);
  CorpusText toRoundIsland;
  toRoundIsland.Polygon(kPlate);
  toRoundIsland.Polygon(Rectangle(25, 5, 75, 55));
  toRoundIsland.Circle({50, 30}, 10);
  toRoundIsland.Line({25, 5}, {50, 30});
  Add(figures, "leader-from-hole-to-island-2", toRoundIsland);
  CorpusText across;
  across.Polygon(kPlate);
  across.Circle({50, 30}, 25);
  across.Circle({50, 30}, 10);
  across.Line(OnCircle({50, 30}, 26, 40), OnCircle({50, 30}, 9, 40));
  Add(figures, "leader-from-hole-to-island-3", across, "/W3");
}

// Holes, islands and outlines that touch at one point: the touch joins
// nothing, each keeps its own outline.
void TouchingAtAPoint(Figures& figures) {
  const auto plate = [&](const std::string& name, const std::vector<std::vector<Point>>& polygons,
                         const std::vector<std::pair<Point, double>>& circles,
                         const std::string& factor = "") {
    CorpusText text;
    text.Polygon(kPlate);
    for (const auto& polygon : polygons) text.Polygon(polygon);
    for (const auto& [centre, radius] : circles) text.Circle(centre, radius);
    Add(figures, name, text, factor);
  };
  plate("hole-touching-outline-square-on-its-corner-1", {Diamond({50, 10}, 10)}, {});
  plate("hole-touching-outline-square-on-its-corner-2",
        {Rotated(Rectangle(30, 0, 40, 10), {30, 0}, 30)}, {});
  plate("hole-touching-outline-square-on-its-corner-3", {Diamond({90, 30}, 10)}, {});
  plate("hole-touching-outline-circle-1", {}, {{{50, 15}, 15}});
  plate("hole-touching-outline-circle-2", {}, {{{50, 15}, 15}}, "/W3");
  plate("hole-touching-outline-circle-3", {}, {{{85, 30}, 15}}, "/W2");
  const auto walled = [&](const std::string& name, const Point& from, const Point& to,
                          const std::vector<Point>& hole, const Point& centre,
                          const std::string& factor) {
    CorpusText text;
    text.Polygon(kPlate);
    text.Line(from, to);
    if (hole.empty()) {
      text.Circle(centre, 15);
    } else {
      text.Polygon(hole);
    }
    Add(figures, name, text, factor);
  };
  walled("hole-touching-wall-circle-1", {60, 0}, {60, 60}, {}, {45, 30}, "");
  walled("hole-touching-wall-circle-2", {0, 40}, {100, 40}, {}, {50, 25}, "/W5");
  walled("hole-touching-wall-square-on-its-corner-1", {60, 0}, {60, 60}, Diamond({50, 30}, 10), {},
         "");
  plate("holes-touching-at-a-point-1", {Diamond({30, 30}, 10), Diamond({50, 30}, 10)}, {});
  plate("holes-touching-at-a-point-2", {}, {{{35, 30}, 15}, {{65, 30}, 15}});
  plate("holes-touching-at-a-point-3", {Rectangle(20, 15, 40, 45)}, {{{55, 30}, 15}});
  plate("holes-touching-at-a-point-4", {}, {{{30, 30}, 20}, {{60, 30}, 10}}, "/W4");
  plate("holes-touching-at-a-point-5", {Diamond({20, 30}, 10), Diamond({40, 30}, 10)},
        {{{60, 30}, 10}});
  const std::vector<Point> hole = Rectangle(10, 5, 90, 55);
  plate("islands-touching-at-a-point-1",
        {hole, Rectangle(20, 15, 40, 35), Rectangle(40, 35, 60, 50)}, {});
  plate("islands-touching-at-a-point-2", {}, {{{50, 30}, 28}, {{40, 30}, 8}, {{56, 30}, 8}});
  plate("island-touching-its-hole-1", {Rectangle(20, 10, 80, 50), Diamond({50, 20}, 10)}, {});
  plate("island-touching-its-hole-2", {}, {{{50, 30}, 25}, {{67, 30}, 8}}, "/W2");
}

// Outlines drawn so that they touch themselves at a point, round an area
// they leave out.
void SelfTouchingOutlines(Figures& figures) {
  // Seven cells of a three by three frame: the missing corner cell meets
  // the middle one at (10, 10), where the outline touches itself.
  const std::vector<Point> frame{{10, 0},  {30, 0},  {30, 30}, {0, 30},  {0, 10},
                                 {10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}};
  CorpusText text;
  text.Polygon(frame);
  Add(figures, "self-touching-outline-1", text);
  // A triangle taken out of a square's side, its mouth closed to a point.
  CorpusText notch;
  notch.Polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 20}, {30, 30}, {30, 10}, {0, 20}});
  Add(figures, "self-touching-outline-2", notch);
  CorpusText turned;
  turned.Polygon(Rotated(frame, {15, 15}, 30));
  CorpusRandom random(907);
  Scramble(turned, random);
  Add(figures, "self-touching-outline-3", turned);
}

void TangentCircles(Figures& figures) {
  CorpusText pair;
  pair.Circle({0, 0}, 10);
  pair.Circle({20, 0}, 10);
  Add(figures, "tangent-circles-outside-1", pair);
  CorpusText row = pair;
  row.Circle({35, 0}, 5);
  Add(figures, "tangent-circles-outside-2", row, "/W3");
  CorpusText stacked;
  stacked.Circle({0, 0}, 10);
  stacked.Circle({0, 15}, 5);
  Add(figures, "tangent-circles-outside-3", stacked, "/W2");
  CorpusText inside;
  inside.Circle({0, 0}, 20);
  inside.Circle({14, 0}, 6);
  Add(figures, "tangent-circles-inside-1", inside);
  Add(figures, "tangent-circles-inside-2", inside, "/W4");
  // A disc, a hole touching it and an island touching the hole.
  CorpusText nested;
  nested.Circle({0, 0}, 30);
  nested.Circle({-18, 0}, 12);
  nested.Circle({-10, 0}, 4);
  Add(figures, "tangent-circles-inside-3", nested);
}

// Centre lines through holes that end inside the plate leave the holes
// empty; one that crosses the plate's outline divides plate and holes into
// rooms, all filled.
void CentreLines(Figures& figures) {
  CorpusText cross;
  cross.Polygon(kPlate);
  cross.Circle({50, 30}, 15);
  cross.Line({30, 30}, {70, 30});
  cross.Line({50, 10}, {50, 50});
  Add(figures, "centre-lines-inside-plate-1", cross);
  CorpusText two;
  two.Polygon(kPlate);
  two.Circle({30, 30}, 10);
  two.Circle({70, 30}, 10);
  two.Line({15, 30}, {85, 30});
  Add(figures, "centre-lines-inside-plate-2", two, "/W3");
  CorpusText diagonals;
  diagonals.Polygon(kPlate);
  diagonals.Polygon(Rectangle(40, 20, 60, 40));
  diagonals.Line({35, 15}, {65, 45});
  diagonals.Line({35, 45}, {65, 15});
  Add(figures, "centre-lines-inside-plate-3", diagonals);
  CorpusText slot;
  slot.Polygon(kPlate);
  slot.Line({30, 25}, {70, 25});
  slot.Arc({70, 30}, 5, 270, 90);
  slot.Line({70, 35}, {30, 35});
  slot.Arc({30, 30}, 5, 90, 270);
  slot.Line({20, 30}, {80, 30});
  Add(figures, "centre-lines-inside-plate-4", slot, "/W2");
  CorpusText upright;
  upright.Polygon(kPlate);
  upright.Circle({50, 30}, 15);
  upright.Line({50, -10}, {50, 70});
  Add(figures, "centre-line-across-plate-and-hole-1", upright);
  CorpusText level;
  level.Polygon(kPlate);
  level.Circle({50, 30}, 15);
  level.Line({-10, 30}, {110, 30});
  Add(figures, "centre-line-across-plate-and-hole-2", level, "/W2");
}

// Arcs of up to a quarter turn closed by a line on their chord, six to a
// figure at different turns: only the segment between them is enclosed.
// The lines' ends are computed from the numbers as written, then written
// with six decimals or in full.
void DShapes(Figures& figures) {
  const double sixDecimalStarts[] = {0.0, 15.0, 90.0, 123.456, 200.5, 330.0};
  const double sixDecimalTilts[] = {0.0, 30.0, 45.5, 7.25, 180.0, 300.125};
  const auto written = [](const CorpusText& text, double value) {
    double read = 0.0;
    const std::string number = text.Format(value);
    ParseNumber(number, read);
    return read;
  };
  const std::vector<std::pair<double, std::string>> sweeps{
      {90.0, ""}, {60.0, ""}, {45.0, ""}, {30.0, ""}, {20.0, ""}, {10.0, ""}, {60.0, "/W3"}};
  for (std::size_t k = 0; k < sweeps.size(); ++k) {
    const auto& [sweep, factor] = sweeps[k];
    for (const bool exact : {false, true}) {
      CorpusRandom random(7100 + k);
      CorpusText text;
      text.exact = exact;
      for (std::size_t i = 0; i < 6; ++i) {
        const double start = exact ? random.Uniform(0.0, 360.0) : sixDecimalStarts[(i + k) % 6];
        const double tilt = exact ? random.Uniform(0.0, 360.0) : sixDecimalTilts[(i + 2 * k) % 6];
        double end = start + sweep;
        if (end >= 360.0) end -= 360.0;
        // A chord of 20 whose segment's middle sits in its own cell.
        const double half = sweep / 2.0 * std::numbers::pi / 180.0;
        const double radius = written(text, 10.0 / std::sin(half));
        const double rise = radius * (1.0 - std::cos(half)) / 2.0;
        const Point middle{30.0 * static_cast<double>(i % 3), 30.0 * static_cast<double>(i / 3)};
        const Point away = OnCircle({0, 0}, radius - rise, start + tilt + sweep / 2.0);
        const Point centre{written(text, middle.x - away.x), written(text, middle.y - away.y)};
        text.Arc(centre, radius, start, end, tilt);
        const double from = written(text, start) + written(text, tilt);
        const double to = written(text, end) + written(text, tilt);
        text.Line(OnCircle(centre, radius, to), OnCircle(centre, radius, from));
      }
      Add(figures,
          "d-shapes-" + std::to_string(static_cast<int>(sweep)) + "-degrees-" +
              (exact ? "full-precision" : "six-decimals") + FactorSuffix(factor),
          text, factor);
    }
  }
}

// Polygons whose corners come within a hundredth or a thousandth of the
// radius of a circle round them, far outside the circle's coarse chords.
void CloseInsideCircles(Figures& figures) {
  for (const double gap : {1e-2, 1e-3}) {
    const std::string name = gap == 1e-2 ? "gap-1e-2" : "gap-1e-3";
    CorpusText disc;
    disc.Circle({0, 0}, 20);
    disc.Polygon(RegularPolygon(4, {0, 0}, 20 * (1 - gap), std::numbers::pi / 4));
    Add(figures, "square-in-disc-" + name, disc);
    CorpusText island;
    island.Polygon(kPlate);
    island.Circle({50, 30}, 20);
    island.Polygon(RegularPolygon(4, {50, 30}, 20 * (1 - gap), std::numbers::pi / 4));
    Add(figures, "square-island-in-round-hole-" + name, island);
  }
  CorpusText turned;
  turned.Circle({0, 0}, 20);
  turned.Polygon(RegularPolygon(4, {0, 0}, 20 * (1 - 1e-3), 0.2));
  Add(figures, "square-turned-in-disc-gap-1e-3", turned, "/W4");
  CorpusText hexagon;
  hexagon.Circle({0, 0}, 20);
  hexagon.Polygon(RegularPolygon(6, {0, 0}, 20 * (1 - 1e-3), 0.1));
  Add(figures, "hexagon-in-disc-gap-1e-3", hexagon, "/W2");
  CorpusText triangle;
  triangle.Polygon(kPlate);
  triangle.Circle({50, 30}, 20);
  triangle.Polygon(RegularPolygon(3, {50, 30}, 20 * (1 - 1e-2), 0.3));
  Add(figures, "triangle-island-in-round-hole-gap-1e-2", triangle, "/W3");
}

// A line at `distance` from the centre, square to `degrees`, reaching
// `over` beyond the circle at both ends.
std::pair<Point, Point> Secant(const Point& centre, double radius, double distance, double degrees,
                               double over) {
  const Point foot = OnCircle(centre, distance, degrees);
  const Point along =
      OnCircle({0, 0}, std::sqrt(radius * radius - distance * distance) + over, degrees + 90.0);
  return {{foot.x - along.x, foot.y - along.y}, {foot.x + along.x, foot.y + along.y}};
}

// Lines through the segments between arc pieces' chords and their arcs:
// across the arc (dividing the segment into rooms) or across the chord
// only (a stray line or a tail).
void LinesAcrossArcSegments(Figures& figures) {
  const struct {
    double distance;
    double degrees;
    const char* factor;
  } secants[] = {{9.5, 45.0, ""}, {9.9, 45.0, "/W3"}, {9.0, 20.0, "/W2"}};
  int n = 0;
  for (const auto& secant : secants) {
    CorpusText text;
    text.Circle({0, 0}, 10);
    const auto [from, to] = Secant({0, 0}, 10, secant.distance, secant.degrees, 1.0);
    text.Line(from, to);
    Add(figures, "line-across-arc-segment-" + std::to_string(++n), text, secant.factor);
  }
  CorpusText half;
  half.Line({-10, 0}, {10, 0});
  half.Arc({0, 0}, 10, 0, 180);
  half.Line({-5, 9.5}, {5, 9.5});
  Add(figures, "line-across-arc-segment-4", half);
  CorpusText hole;
  hole.Polygon(kPlate);
  hole.Circle({50, 30}, 15);
  const auto [from, to] = Secant({50, 30}, 15, 13, 60.0, 1.0);
  hole.Line(from, to);
  Add(figures, "line-across-arc-segment-5", hole);

  CorpusText stray;
  stray.Circle({0, 0}, 10);
  stray.Line({2, 2}, {6, 6});
  Add(figures, "line-across-chord-not-arc-1", stray);
  CorpusText inHole;
  inHole.Polygon(kPlate);
  inHole.Circle({50, 30}, 15);
  inHole.Line({50, 30}, OnCircle({50, 30}, 13, 45));
  Add(figures, "line-across-chord-not-arc-2", inHole);
  CorpusText twoChords;
  twoChords.Circle({0, 0}, 10);
  twoChords.Line({9.8, -1}, {9.8, 1});
  Add(figures, "line-across-chord-not-arc-3", twoChords);
  CorpusText tail;
  tail.Arc({0, 0}, 10, 60, 120);
  tail.Line(OnCircle({0, 0}, 10, 120), OnCircle({0, 0}, 10, 60));
  tail.Line({0, 7}, {0, 9.5});
  Add(figures, "line-across-chord-not-arc-4", tail);
}

// Rings made to be degenerate: of no area, joined by a bridge of no length,
// pinched where lines cross, a hole with thousands of leaders.
void DegenerateRings(Figures& figures) {
  CorpusText flat;
  flat.Polygon(kPlate);
  flat.Polygon({{20, 20}, {40, 20}, {30, 20}});  // a ring folded onto one line
  flat.Polygon({{60, 30}, {70, 40}, {80, 50}, {70, 40}});
  Add(figures, "ring-of-no-area-1", flat);
  CorpusText pointBridge;
  pointBridge.Polygon(kPlate);
  pointBridge.Polygon(Rectangle(40, 20, 60, 40));
  pointBridge.Line({40, 30}, {40, 30});
  pointBridge.Line({60, 30}, {60.00001, 30});  // shorter than the ends' joining distance
  Add(figures, "bridge-of-no-length-1", pointBridge);
  // Two squares pinched at a point where two long lines cross.
  CorpusText crossing;
  crossing.Polygon(kPlate);
  crossing.Polygon({{30, 10}, {50, 30}, {30, 50}, {10, 30}});
  crossing.Polygon({{70, 10}, {90, 30}, {70, 50}, {50, 30}});
  crossing.Line({40, 20}, {60, 40});
  crossing.Line({40, 40}, {60, 20});
  Add(figures, "pinch-at-a-crossing-1", crossing);
  CorpusText star;
  star.Polygon(kPlate);
  star.Polygon({{50, 30}, {70, 20}, {70, 40}});
  star.Polygon({{50, 30}, {30, 40}, {30, 20}});
  star.Polygon({{50, 30}, {40, 50}, {60, 50}});
  Add(figures, "pinch-of-three-holes-1", star);
  CorpusText leaders;
  leaders.Polygon(kPlate);
  leaders.Circle({50, 30}, 15);
  for (int k = 0; k < 2000; ++k) {
    const double degrees = 360.0 * k / 2000.0;
    leaders.Line(OnCircle({50, 30}, 15, degrees), OnCircle({50, 30}, k % 2 == 0 ? 28 : 15.5, degrees));
  }
  Add(figures, "thousands-of-leaders-into-a-hole-1", leaders, "/W8");
  // Leaders from the outline cut the plate into rooms round the hole, and a
  // hole all of whose surroundings are rooms of their own is one too.
  CorpusText fromEdge;
  fromEdge.Polygon(kPlate);
  fromEdge.Circle({50, 30}, 15);
  for (int k = 0; k < 500; ++k) {
    const double x = 100.0 * (k + 0.5) / 500.0;
    fromEdge.Line({x, k % 2 == 0 ? 0.0 : 60.0}, OnCircle({50, 30}, 15, k % 2 == 0 ? 270.0 : 90.0));
  }
  Add(figures, "leaders-from-the-edge-into-a-hole-1", fromEdge);
}

// A figure's lines as written, and its run argument.
using Found = std::pair<std::vector<std::string>, std::string>;

// Figures as written, named `prefix` and their number from 1.
void AddEach(Figures& figures, const std::string& prefix, const std::vector<Found>& found) {
  int number = 0;
  for (const auto& [lines, argument] : found) {
    CorpusText text;
    text.lines = lines;
    Add(figures, prefix + std::to_string(++number), text, argument);
  }
}

// Small figures where a segment end lies within rounding of another line
// near a crossing: the triangulation placed such crossings at a far corner
// and bent the lines through it.
void CrossingsBesideTJoins(Figures& figures) {
  const std::vector<Found> found = {
      {{"0.43025172826337266 11.926719093176784 0.04688959751496302 0.22633615550853248",
        "1.5 10 0 5.5", "0.33441119557627025 9.001623358759721 0 0"},
       "/W4"},
      {{"0.43025172826337266 -0.07328090682321664 10.046889597514962 0.7263361555085325",
        "ci 11.5 0 5.5", "2.83441119557627 0.12662335875972064 0 0"},
       "/W2"},
      {{"4.5 2.5 0.5 20", "11.5 1 2.5 9.5", "3.5 6.875 3 10",
        "9.25 3.125 -0.06854418225502623 0.3924068459997183"},
       "/W4"},
      {{"1.4302517282633727 -0.07328090682321664 10.046889597514962 0.7263361555085325",
        "ci 11.5 0 6", "3.58441119557627 0.12662335875972064 0 0"},
       "/W2"},
      {{"2.7566010808570063 0.9101230015457872 17.946512125531893 4.186074537311304",
        "18 3 3 3", "10.35155660319445 2.5480987694285457 18 6"},
       "/W3"},
      {{"0.43025172826337266 -0.07328090682321664 10.046889597514962 10.226336155508532",
        "ci 4.275776205850539 3.933309510486434 4.44322482146643 45 30 1 150",
        "2.83441119557627 2.5016233587597205 3 10"},
       "/W3"},
      {{"5 -0.00003 10 10", "4 1 4 7", "4 7 10 7", "6.25 2.4999775 0 0"}, "/W8"},
      {{"11.383310808213643 -0.06847200295149003 -0.47356622840740226 1.9708819781538285",
        "2.4906547258332576 1.4610533381646833 2.5 1",
        "2.4976636814583144 1.1152633345411709 0 1", "0 0 16 9"},
       "/W2"},
      // A line tangent to a circle where a piece ends: the piece's tangent
      // corner lies within rounding of the line, beside it.
      {{"ci 0 0 2", "0 0 9 5", "20 2 3 6", "2 0 2 2"}, "/W3"},
      // A circle on a triangle's base, a line from its left point, which
      // lies a rounding above the base: the base crosses that line there.
      {{"ci 9 0 0.5", "8.5 0.00000000000000006123233995736766 9 -0.5", "2 12 12 0", "12 0 0 0",
        "0 0 2 12"},
       "/W6"},
      // Two lines drawn along one another, crossed by two more: each crossing
      // is found twice, a rounding apart, and the lines step between them.
      {{"0.2873843222088408 -0.15828464184889968 -0.14557802671526088 0.4190202107872081",
        "ci 2 4 0.5 0 150 1 0", "2.5 4 0.2873843222088408 -0.15828464184889968", "3 0 0 0",
        "12 0 0 0"},
       "/W3"},
      {{"3.00001 0 6 6", "ci 3 0 0.5 15 180 1 0",
        "3.4829629131445343 0.12940952255126037 2.5 0.00000000000000006123233995736766",
        "20 0 0 0"},
       "/W2"},
  };
  AddEach(figures, "crossing-beside-a-t-join-", found);
}

// A curve touching an outline, with a third curve at the point of touch: a
// line drawn through it, or the line that closes an arc ending there.
void TouchesWithAThirdCurve(Figures& figures) {
  int number = 0;
  for (const char* argument : {"/W1", "/W3", "/W7"}) {
    for (const Point& far : {Point{0, 0}, Point{2.5, 5}, Point{0, 6}, Point{1, 9}}) {
      // A round hole standing on the plate's left side, a line from outside
      // through the point of touch and across the hole.
      CorpusText hole;
      hole.Polygon(Rectangle(3, 0, 13, 10));
      hole.Circle({4, 6}, 1);
      hole.Line(far, {3 + 2 * (3 - far.x) / 2.0, 6 + 2 * (6 - far.y) / 2.0});
      Add(figures, "line-through-a-hole-touching-its-plate-" + std::to_string(++number), hole,
          argument);
    }
  }
  number = 0;
  for (const char* argument : {"/W1", "/W2", "/W5"}) {
    // A D shape inside a triangle, its arc ending on the triangle's side,
    // which it touches there.
    CorpusText d;
    d.Arc({0.5, 2.5}, 0.5, 0, 180);
    d.Line({1, 2.5}, {0, 2.5});
    d.Polygon({{0, 0}, {0, 10}, {12, 12}});
    Add(figures, "d-shape-ending-on-the-side-it-touches-" + std::to_string(++number), d, argument);
    // The same inside a round hole's disc touching from inside.
    CorpusText inDisc;
    inDisc.Circle({5, 2.5}, 5);
    inDisc.Arc({0.5, 2.5}, 0.5, 0, 180);
    inDisc.Line({1, 2.5}, {0, 2.5});
    Add(figures, "d-shape-ending-on-the-circle-it-touches-" + std::to_string(number), inDisc,
        argument);
  }
}

// A square standing on another's side, sharing part of it, with a circle or
// arc anywhere in the figure: lines that share their walls as drawn are not
// parted as a pinch, which made the square a hole.
void SharedSidesBesideCircles(Figures& figures) {
  const std::vector<Found> found = {
      {{"ci 0.5 5 2.5 255 15 1 0", "1 2.5 2 2.5", "2 2.5 2 3.5", "2 3.5 1 3.5", "1 3.5 1 2.5",
        "1 1 6 1", "6 1 6 6", "6 6 1 6", "1 6 1 1"},
       ""},
      {{"ci 0 17 1.5 285 300 1 0", "0 10 16 10", "16 10 16 26", "16 26 0 26", "0 26 0 10",
        "0 17 4 17", "4 17 4 21", "4 21 0 21", "0 21 0 17"},
       ""},
      {{"1 10 5 10", "5 10 5 14", "5 14 1 14", "1 14 1 10", "0 10 14 10", "14 10 14 24",
        "14 24 0 24", "0 24 0 10",
        "ci -0.00750491675883036 -0.4577580641120431 0.4652123222881511 0 0 1 0"},
       "/W2"},
      {{"0 1 14 1", "0 15 0 1", "ci 3 3 8", "0 3 2 3", "2 3 2 5", "2 5 0 5", "0 5 0 3"}, "/W2"},
  };
  AddEach(figures, "square-on-a-side-with-a-circle-", found);
}

// A round hole touching its round outline from inside where both are cut
// into pieces: their chords, cut at the same angles, crowd one another near
// the point of touch.
void HolesTouchingRoundOutlines(Figures& figures) {
  int number = 0;
  for (const char* argument : {"", "/W2", "/W3", "/W5"}) {
    CorpusText side;
    side.Circle({0.5, 0.5}, 6);
    side.Circle({5.5, 0.5}, 1);
    Add(figures, "hole-touching-a-round-outline-" + std::to_string(++number), side, argument);
    CorpusText close;
    close.Circle({1, 0}, 6);
    close.Circle({0.5, 0}, 5.5);
    Add(figures, "hole-touching-a-round-outline-" + std::to_string(++number), close, argument);
  }
}

// Arcs of one curve written one after another, the second on part of the
// first, and needle ellipses: their pieces were cut finer round after
// round, for seconds, into thousands of records.
void ArcsInARowAndNeedles(Figures& figures) {
  const std::vector<Found> inARow = {
      // Two elliptic D shapes on one arc and a small one inside.
      {{"ci 11 11 2.5 300 405 0.75 300",
        "10.21875 9.105569429221541 13.032081793412798 10.1319815181229",
        "ci 11 11 2.5 300 435 0.75 300",
        "10.21875 9.105569429221541 12.891991875886541 11.345195792040968",
        "ci 11 11 0.5 0 15 0.5 0", "11.5 11 11.482962913144535 11.06470476127563"},
       "/W7"},
      {{"ci 10 10 5 0 180 1 0", "ci 10 10 5 10 170 1 0", "5 10 15 10"}, "/W7"},
  };
  AddEach(figures, "arcs-of-one-curve-in-a-row-", inARow);
  const std::vector<Found> needles = {
      {{"ci 10 10 5 0 360 0.0001 30"}, "/W7"},
      // In a quadrilateral, beside a D shape of a needle's arc.
      {{"ci 14 7 6 0 360 0.0003 195", "16 0 18 3", "18 3 8 9", "8 9 10 2", "10 2 16 0",
        "ci 17.682208292678485 4.234994665857569 4.5 0 45 0.0001 320.7359376427263",
        "21.166276291560717 1.386965491294084 20.14601778687739 2.2213802843174157"},
       "/W8"},
      // Across a square's side, at an angle.
      {{"0 0 10 0", "10 0 10 10", "10 10 0 10", "0 10 0 0", "ci 14 5 7 0 360 0.01 20"}, ""},
  };
  AddEach(figures, "needle-ellipse-", needles);
}

}  // namespace

// Small figures the soundness fuzzer found at the joining distance (see
// tests/support/JoinRule.h): an end 0.00009 off a line and 0.00015 from the
// line's own end, so near it that no triangle on the line's wall reaches the
// end; it lies on the line and closes a triangle.
void EndsAtTheJoiningDistance(Figures& figures) {
  const std::vector<Found> found = {
      {{"6 8 10 11", "10 11.0003 0 0", "6.00015 8 10 10", "0 0 0 0", "10 10 0 0"}, ""},
  };
  AddEach(figures, "end-near-a-line-near-its-end-", found);
}

// The boundary's parts end a rounding off the points they were cut at: an
// arc's part ending beside the end of the circle's part it crosses there,
// moved onto it, left a triangle standing on the arc's segment record.
void PartsEndingBesideACrossing(Figures& figures) {
  const std::vector<Found> found = {
      {{"ci 27.900067672149977 15.389622104636334 2.9286813567717536 165.72218044416203 "
        "345.72218044416206 1 0",
        "25.061849541121735 16.1119048264323 30.73828580317822 14.66733938284037",
        "ci 19.494482967810967 13.32665734033078 5.983842694633668",
        "ci 19.494482967810967 13.32665734033078 4.729611038725062",
        "13.56814036395878 14.154205970857817 25.420825571663155 14.154205970857817",
        "23.593859666046427 19.985319603446726 -6.556514161036535 22.78739186141744",
        "0 27.933711583340155 47.787948195168035 27.933711583340155"},
       "/W8"},
  };
  AddEach(figures, "parts-ending-beside-a-crossing-", found);
}

// Whole circles with their rings to themselves: their tangents' polygons
// stand in for chords and tangents; discs filled inside them, with and
// without lines and circles of their own.
void ClearCircles(Figures& figures) {
  const std::vector<Found> found = {
      {{"ci 0 0 10", "ci 30 0 5", "ci 0 30 3", "ci 40 40 1 0 360 0.5 0"}, "/W2"},
      {{"ci 0 0 10", "-3 0 3 0", "ci 40 40 1 0 360 0.5 0"}, "/W3"},
      {{"ci 0 0 20", "ci 0 0 10", "ci 0 0 5", "-3 0 3 0"}, "/W3"},
      {{"-20 -20 20 -20", "20 -20 20 20", "20 20 -20 20", "-20 20 -20 -20", "-20 15 20 15",
        "ci 0 0 10", "ci 12 -12 3"},
       "/W2"},
  };
  AddEach(figures, "clear-circles-", found);
  // The small circle's tangents at 45 and 90 degrees meet a millionth off
  // the large circle's chord from 45 to 90 degrees, which is bent through
  // them: a sliver of the record's seam is covered twice.
  CorpusText apexOnChord;
  apexOnChord.Circle({0, 8}, 5);
  apexOnChord.Circle({1, 12}, 0.5);
  Add(figures, "small-circles-tangents-meeting-on-a-large-ones-chord", apexOnChord, "/W2");
}

std::vector<CorpusFigure> FigureCorpus() {
  Figures figures;
  RandomPolygons(figures);
  CombsAndSpirals(figures);
  Holes(figures);
  Islands(figures);
  TouchingHoles(figures);
  LinesAtEveryPlace(figures);
  TJoinsAndRooms(figures);
  CrossingAndOverlapping(figures);
  Stars(figures);
  RoundHoles(figures);
  Arcs(figures);
  DrillHoles(figures);
  LeaderLines(figures);
  TouchingAtAPoint(figures);
  SelfTouchingOutlines(figures);
  TangentCircles(figures);
  CentreLines(figures);
  DShapes(figures);
  CloseInsideCircles(figures);
  LinesAcrossArcSegments(figures);
  DegenerateRings(figures);
  CrossingsBesideTJoins(figures);
  TouchesWithAThirdCurve(figures);
  SharedSidesBesideCircles(figures);
  HolesTouchingRoundOutlines(figures);
  AddEllipseFigures(figures);
  AddTouchFigures(figures);
  ArcsInARowAndNeedles(figures);
  EndsAtTheJoiningDistance(figures);
  PartsEndingBesideACrossing(figures);
  ClearCircles(figures);
  return figures;
}

}  // namespace kanvo4::test
