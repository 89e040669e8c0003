#include "support/FigureCorpusEllipses.h"

#include <string>
#include <utility>
#include <vector>

#include "support/CorpusShapes.h"
#include "support/CorpusText.h"

namespace kanvo4::test {

namespace {

using Figures = std::vector<CorpusFigure>;

const std::vector<Point> kPlate = Rectangle(0, 0, 100, 60);

void Add(Figures& figures, std::string name, const CorpusText& text, std::string argument = "") {
  if (!argument.empty()) name += "-" + argument.substr(1);
  figures.push_back({std::move(name), text.Text(), std::move(argument)});
}

void Holes(Figures& figures) {
  for (const char* factor : {"", "/W3"}) {
    CorpusText flat;
    flat.Polygon(kPlate);
    flat.Ellipse({50, 30}, 20, 0.5, 0);
    Add(figures, "elliptic-hole", flat, factor);
  }
  CorpusText two;
  two.Polygon(kPlate);
  two.Ellipse({25, 30}, 15, 0.3, 30);
  two.Ellipse({75, 30}, 10, 2.5, -20);
  Add(figures, "two-elliptic-holes-tilted", two);
  // An island in an elliptic hole, and an elliptic island in a round hole.
  CorpusText island;
  island.Polygon(kPlate);
  island.Ellipse({30, 30}, 25, 0.6, 10);
  island.Polygon(Rectangle(20, 25, 40, 35));
  island.Circle({80, 30}, 15);
  island.Ellipse({80, 30}, 10, 0.4, 135);
  Add(figures, "elliptic-and-round-holes-with-islands", island, "/W2");
}

// Discs of every tilt side by side, flat and tall (ratios above 1).
void Discs(Figures& figures) {
  const double tilts[] = {0.0, 15.0, 45.0, 90.0, 135.0, 200.0, 330.0, -60.0};
  for (const double ratio : {0.35, 2.0}) {
    CorpusText text;
    for (std::size_t i = 0; i < 8; ++i) {
      const Point centre{30.0 * static_cast<double>(i % 4), 30.0 * static_cast<double>(i / 4)};
      text.Ellipse(centre, ratio > 1.0 ? 6.0 : 12.0, ratio, tilts[i]);
    }
    Add(figures,
        ratio > 1.0 ? "elliptic-discs-ratio-2-at-eight-tilts"
                    : "elliptic-discs-ratio-0.35-at-eight-tilts",
        text);
  }
  CorpusText thin;
  thin.Ellipse({0, 0}, 30, 0.02, 25);
  thin.Ellipse({0, 20}, 0.5, 40, 0);
  Add(figures, "needle-ellipses", thin);
  CorpusText ring;
  ring.Ellipse({0, 0}, 30, 0.6, 20);
  ring.Ellipse({0, 0}, 20, 0.5, 20);
  Add(figures, "elliptic-ring", ring, "/W4");
}

// The slot's lines end where the half ellipses end.
void Slots(Figures& figures) {
  const struct {
    double radius;
    double ratio;
    double tilt;
    const char* name;
    const char* factor;
  } slots[] = {{4, 1.25, 0, "slot-of-half-ellipses-tall", ""},
               {10, 0.5, 0, "slot-of-half-ellipses-flat", ""},
               {10, 0.5, 0, "slot-of-half-ellipses-flat", "/W5"},
               {8, 0.75, 30, "slot-of-half-ellipses-turned", ""}};
  for (const auto& slot : slots) {
    const Point left{0, 0};
    const Point right = OnCircle(left, 30, slot.tilt);
    CorpusText text;
    text.Ellipse(right, slot.radius, slot.ratio, slot.tilt, 270, 90);
    text.Ellipse(left, slot.radius, slot.ratio, slot.tilt, 90, 270);
    const auto at = [&](const Point& c, double degrees) {
      return OnEllipse(c, slot.radius, slot.ratio, slot.tilt, degrees);
    };
    text.Line(at(left, 270), at(right, 270));
    text.Line(at(right, 90), at(left, 90));
    Add(figures, slot.name, text, slot.factor);
  }
}

// Half ellipses (and one quarter) closed by a line on their chord, six to a
// figure in cells of their own: only the part between them is enclosed.
void DShapes(Figures& figures) {
  const double starts[] = {0.0, 30.0, 90.0, 123.5, 200.0, 315.0};
  const double tilts[] = {0.0, 45.0, 10.0, 90.0, 160.0, 300.0};
  const struct {
    double ratio;
    double sweep;
    const char* name;
    const char* factor;
  } kinds[] = {{0.5, 180.0, "d-shapes-of-half-ellipses-flat", ""},
               {1.8, 180.0, "d-shapes-of-half-ellipses-tall", ""},
               {0.5, 180.0, "d-shapes-of-half-ellipses-flat", "/W3"},
               {0.4, 90.0, "d-shapes-of-quarter-ellipses", ""}};
  for (const auto& kind : kinds) {
    CorpusText text;
    for (std::size_t i = 0; i < 6; ++i) {
      const Point centre{40.0 * static_cast<double>(i % 3), 40.0 * static_cast<double>(i / 3)};
      const double radius = kind.ratio > 1.0 ? 8.0 : 14.0;
      const double end = starts[i] + kind.sweep;
      text.Ellipse(centre, radius, kind.ratio, tilts[i], starts[i],
                   end >= 360.0 ? end - 360.0 : end);
      text.Line(OnEllipse(centre, radius, kind.ratio, tilts[i], end),
                OnEllipse(centre, radius, kind.ratio, tilts[i], starts[i]));
    }
    Add(figures, kind.name, text, kind.factor);
  }
}

void Crossings(Figures& figures) {
  CorpusText side;
  side.Polygon(Rectangle(0, 0, 30, 20));
  side.Ellipse({30, 10}, 12, 0.5, 60);
  Add(figures, "ellipse-across-a-side", side);
  CorpusText round;
  round.Circle({0, 0}, 10);
  round.Ellipse({10, 0}, 15, 0.4, 0);
  Add(figures, "ellipse-across-a-circle", round);
  Add(figures, "ellipse-across-a-circle", round, "/W2");
  CorpusText cross;
  cross.Ellipse({0, 0}, 20, 0.3, 0);
  cross.Ellipse({0, 0}, 20, 0.3, 90);
  cross.Ellipse({0, 0}, 20, 0.3, 45);
  Add(figures, "three-ellipses-crossing-as-a-flower", cross);
  CorpusText lines;
  lines.Ellipse({0, 0}, 20, 0.5, 30);
  lines.Line({-25, 0}, {25, 0});
  lines.Line({0, -25}, {0, 25});
  lines.Line({-25, -8}, {25, 12});
  Add(figures, "lines-across-an-ellipse", lines);
  CorpusText hole;
  hole.Polygon(kPlate);
  hole.Ellipse({50, 30}, 25, 0.4, 15);
  hole.Line({50, 0}, {50, 60});
  hole.Line({20, 30}, {60, 30});
  Add(figures, "centre-lines-across-an-elliptic-hole", hole);
}

// Walls touching an ellipse at an axis end, inside pieces and at their ends.
void Tangents(Figures& figures) {
  CorpusText bottom;
  bottom.Polygon(kPlate);
  bottom.Ellipse({50, 7.5}, 30, 0.25, 0);
  Add(figures, "elliptic-hole-touching-the-plate-at-its-minor-axis", bottom);
  // The right hole touches the wall where its pieces end, the left one
  // inside a piece.
  CorpusText ends;
  ends.Polygon(kPlate);
  ends.Ellipse({76, 30}, 24, 0.4, 0);
  ends.Ellipse({24, 30}, 24, 0.4, 0);
  Add(figures, "elliptic-holes-touching-the-plate-at-their-major-axes", ends);
  CorpusText standing;
  standing.Polygon(Rectangle(-10, -40, 10, -24));
  standing.Ellipse({0, 0}, 24, 0.5, 90);
  Add(figures, "ellipse-standing-on-a-square", standing);
  CorpusText lying;
  lying.Polygon(Rectangle(-30, 8, 30, 20));
  lying.Ellipse({0, 0}, 8, 4, 90);
  Add(figures, "rectangle-on-an-ellipse-of-ratio-4", lying, "/W2");
}

// Ratio text whose number is 1 is a circle arc.
void RatioOne(Figures& figures) {
  CorpusText half;
  half.ArcLine({0, 0}, 10, 0, 180, "1.0", 30);
  half.Line(OnCircle({0, 0}, 10, 210), OnCircle({0, 0}, 10, 30));
  Add(figures, "half-disc-of-ratio-text-1.0", half);
  CorpusText slot;
  slot.Line({0, 0}, {20, 0});
  slot.ArcLine({20, 5}, 5, 270, 90, "1.000000", 0);
  slot.Line({20, 10}, {0, 10});
  slot.ArcLine({0, 5}, 5, 0, 180, "1.", 90);
  Add(figures, "slot-of-ratio-texts-1.000000-and-1.", slot, "/W2");
}

// Figures the soundness fuzzer found, as written: D shapes of flat elliptic
// arcs (ratio 0.01), whose chord runs within a few joining distances of
// the arc for most of its length. Points of the arc, cut finer there, once
// pulled the chord along the arc one after the other, far beyond the
// joining distance; the pull now ends 0.0003 from where the chord is drawn.
void FoundByFuzzing(Figures& figures) {
  const std::vector<std::vector<std::string>> found{
      {"0 0 8 0", "8 0 8 8", "8 8 0 8", "0 8 0 0",
       "ci 3.748650729341121 0.28064710950458005 0.5663730669602057 0 15 0.01 "
       "178.80580812745933",
       "3.201664629959585 0.2905831624052511 3.1824006778799383 0.29245093083997037", "7 7 7 7",
       "7 2.5 7.5 0"},
      {"ci 5 0.5 8 285 300 0.01 315",
       "6.409460598986374 -1.0187426312891297 7.779437329890526 -2.377416919601855",
       "ci 12 0 3.5 30 195 1 0", "0 0 0 0"},
  };
  int number = 0;
  for (const std::vector<std::string>& lines : found) {
    CorpusText text;
    text.lines = lines;
    Add(figures, "d-shape-of-a-flat-ellipse-" + std::to_string(++number), text);
  }
  // Elliptic D shapes inside another D, touching its arc only where their
  // own arc ends: holes touching their outline at a point.
  const std::vector<std::pair<std::string, std::vector<std::string>>> touching{
      {"elliptic-d-in-a-round-d-both-arcs-starting-at-the-touch",
       {"ci 0 0 0.5 0 135 1 0", "0.5 0 -0.35355339059327373 0.3535533905932738", "0 0 16 5",
        "ci 0 0 0.5 0 15 0.5 0", "0.5 0 0.48296291314453416 0.06470476127563018"}},
      {"thin-elliptic-d-in-a-wide-one-touching-it-where-its-arc-starts",
       {"ci 11 11 2.5 300 360 0.2 300", "12.25 8.834936490538905 11.25 9.700961894323342",
        "ci 11 11 2.5 300 435 3 300",
        "6.000000000000001 6.669872981077807 17.597396084411713 14.061862178478975",
        "12.25 8.834936490538905 12.25 8.834936490538905", "12.25 8.834936490538905 0 0"}},
  };
  for (const auto& [name, lines] : touching) {
    CorpusText text;
    text.lines = lines;
    Add(figures, name, text);
  }
}

}  // namespace

void AddEllipseFigures(std::vector<CorpusFigure>& figures) {
  Holes(figures);
  Discs(figures);
  Slots(figures);
  DShapes(figures);
  Crossings(figures);
  Tangents(figures);
  RatioOne(figures);
  FoundByFuzzing(figures);
}

}  // namespace kanvo4::test
