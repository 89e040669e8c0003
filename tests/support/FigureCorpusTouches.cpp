#include "support/FigureCorpusTouches.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "support/CorpusShapes.h"
#include "support/CorpusText.h"

namespace kanvo4::test {

namespace {

using Figures = std::vector<CorpusFigure>;

void Add(Figures& figures, std::string name, const CorpusText& text, std::string argument = "") {
  if (!argument.empty()) name += "-" + argument.substr(1);
  figures.push_back({std::move(name), text.Text(), std::move(argument)});
}

// The quarters of the circle of radius 50 around (50, 50): where it
// touches, and the way in from there.
struct Quarter {
  const char* name;
  Point touch;
  Point inward;
};

constexpr Quarter kQuarters[] = {
    {"right", {100, 50}, {-1, 0}},
    {"top", {50, 100}, {0, -1}},
    {"left", {0, 50}, {1, 0}},
    {"bottom", {50, 0}, {0, 1}},
};

Point Inner(const Quarter& q, double radius) {
  return {q.touch.x + radius * q.inward.x, q.touch.y + radius * q.inward.y};
}

// A line tangent there, and the plate's side: the inner circle parts from
// the larger one and the line first, where it is the smaller one, and the
// larger one and the line part a little farther on. Of radius 45 it runs
// along the larger one much longer: the plate's side parts from the two
// circles first there.
void LinesThroughTheTouch(Figures& figures) {
  for (const Quarter& q : kQuarters) {
    const Point along{-q.inward.y * 50, q.inward.x * 50};
    for (const double radius : {20.0, 5.0, 45.0}) {
      CorpusText line;
      line.Circle({50, 50}, 50);
      line.Circle(Inner(q, radius), radius);
      line.Line({q.touch.x - along.x, q.touch.y - along.y},
                {q.touch.x + along.x, q.touch.y + along.y});
      CorpusText plate;
      plate.Polygon(Rectangle(0, 0, 100, 100));
      plate.Circle({50, 50}, 50);
      plate.Circle(Inner(q, radius), radius);
      const std::string tail = std::string(q.name) + "-" + std::to_string(static_cast<int>(radius));
      for (const char* argument : {"", "/W8"}) {
        Add(figures, "line-at-circles-touching-inside-" + tail, line, argument);
      }
      // The plate's side touches the larger circle too: the faces beside
      // them differ on either side, and those two stay together.
      for (const char* argument : {"", "/W2", "/W8"}) {
        Add(figures, "plate-side-at-circles-touching-inside-" + tail, plate, argument);
      }
    }
  }
}

void ThreeTouching(Figures& figures) {
  for (const char* argument : {"", "/W2", "/W8"}) {
    CorpusText three;
    three.Circle({50, 50}, 50);
    three.Circle({80, 50}, 20);
    three.Circle({90, 50}, 10);
    three.Line({100, 0}, {100, 100});
    Add(figures, "line-at-three-circles-touching-inside", three, argument);
  }
}

// Off the axes, at whole numbers (a 3-4-5 turn): the point of touch and
// the line's touch on each circle come out a rounding apart.
void TouchesOffTheAxes(Figures& figures) {
  for (const char* argument : {"", "/W2", "/W8"}) {
    CorpusText turned;
    turned.Circle({0, 0}, 50);
    turned.Circle({18, 24}, 20);
    turned.Line({-10, 70}, {70, 10});
    Add(figures, "line-at-circles-touching-inside-turned", turned, argument);
  }
}

// A line touching the outer circle from outside where the inner one
// touches it, at 15 degrees: snapped, the line runs along one circle at one
// end of their shared walls and along the other at the other end, but it
// parts no faces and the inner disc stays open.
void LineOutsideTouchesInside(Figures& figures) {
  struct Inner {
    Point centre;
    double radius;
  };
  constexpr Inner kInner[] = {
      {{43.4666621830081, 11.6468570296134}, 5},
      {{28.9777747886721, 7.76457135307562}, 20},
      {{14.488887394336, 3.88228567653781}, 35},
  };
  for (const Inner& inner : kInner) {
    CorpusText text;
    text.exact = true;
    text.Circle({0, 0}, 50);
    text.Circle(inner.centre, inner.radius);
    text.Line({32.7671486083022, 70.8965018324701}, {63.8254340206047, -45.0145973222181});
    const std::string name =
        "line-outside-circles-touching-inside-" + std::to_string(static_cast<int>(inner.radius));
    for (const char* argument : {"", "/W2", "/W8"}) Add(figures, name, text, argument);
  }
}

// A circle of radius 45 touching one of radius 50 from inside, turned by a
// 3-4-5 angle: touching at (30, 40), where the way out is (3, 4) / 5 and
// the tangent (-4, 3) / 5. Their chords run within the joining distance of
// one another along much of a unit, meeting, parting and meeting again.
struct Turned {
  static constexpr Point kTouch{30, 40};

  // The point `out` outwards from the touch and `along` along the tangent:
  // whole numbers for steps in fives.
  static Point At(double out, double along) {
    return {kTouch.x + 3 * out / 5 - 4 * along / 5, kTouch.y + 4 * out / 5 + 3 * along / 5};
  }

  static CorpusText Circles() {
    CorpusText text;
    text.Circle({0, 0}, 50);
    text.Circle({3, 4}, 45);
    return text;
  }
};

void LargeCircleTouchingInside(Figures& figures) {
  const std::string name = "circle-45-touching-50-inside";
  for (const char* argument : {"", "/W4", "/W8"}) Add(figures, name, Turned::Circles(), argument);
  // Lines through the touch, or ending there from either side, at several
  // angles: the line's steps out and along the tangent, and its name (by
  // its angle to the way out, in degrees).
  struct Way {
    const char* name;
    double out;
    double along;
    bool through;
    bool fromOutside;
    bool fromInside;
  };
  constexpr Way kWays[] = {
      {"tangent", 0, 30, true, true, false},   {"radial", 25, 0, true, true, true},
      {"at-45", 20, 20, true, false, false},   {"at-27", 20, -10, false, false, true},
      {"at-72", 10, -30, true, false, false},
  };
  for (const Way& way : kWays) {
    const Point out = Turned::At(way.out, way.along);
    const Point in = Turned::At(-way.out, -way.along);
    const std::string tail = std::string("-") + way.name;
    for (const char* argument : {"", "/W4"}) {
      if (way.through) {
        CorpusText text = Turned::Circles();
        text.Line(in, out);
        Add(figures, "line-through" + tail + "-at-" + name, text, argument);
      }
      if (way.fromOutside) {
        CorpusText text = Turned::Circles();
        text.Line(Turned::kTouch, out);
        Add(figures, "line-from-outside" + tail + "-ending-at-" + name, text, argument);
      }
      if (way.fromInside) {
        CorpusText text = Turned::Circles();
        text.Line(in, Turned::kTouch);
        Add(figures, "line-from-inside" + tail + "-ending-at-" + name, text, argument);
      }
    }
  }
  // A plate whose side is tangent there.
  CorpusText plate = Turned::Circles();
  plate.Polygon({Turned::At(0, 60), Turned::At(-120, 60), Turned::At(-120, -60),
                 Turned::At(0, -60)});
  for (const char* argument : {"", "/W4", "/W8"}) {
    Add(figures, "plate-side-at-" + name, plate, argument);
  }
  // Triangles with a corner at the touch, outside the circles (their sides
  // 10 degrees off the tangent, one of them along the circles for a
  // stretch) and inside (30 degrees).
  for (const auto& [place, degrees, sign] :
       {std::tuple{"outside", 10.0, 1.0}, std::tuple{"inside", 30.0, -1.0}}) {
    const double out = sign * 20 * std::sin(degrees * std::numbers::pi / 180);
    const double along = 20 * std::cos(degrees * std::numbers::pi / 180);
    CorpusText text = Turned::Circles();
    text.Polygon({Turned::kTouch, Turned::At(out, along), Turned::At(out, -along)});
    for (const char* argument : {"", "/W4"}) {
      Add(figures, std::string("triangle-") + place + "-cornered-at-" + name, text, argument);
    }
  }
}

// Other large circles touching inside: 52 in 65 turned by a 5-12-13 angle,
// 153 in 170 by an 8-15-17 angle, with a tangent line and a plate's side;
// and 47 and 46 in 50 on the axes, a line crossing both at the touch
// (along the circles for a wall, from outside them to inside).
void OtherLargeTouches(Figures& figures) {
  {
    CorpusText line;
    line.Circle({0, 0}, 65);
    line.Circle({5, 12}, 52);
    line.Line({25 - 36, 60 + 15}, {25 + 36, 60 - 15});
    Add(figures, "line-at-circle-52-touching-65-inside", line);
    CorpusText plate;
    plate.Circle({0, 0}, 65);
    plate.Circle({5, 12}, 52);
    plate.Polygon({{25 - 72, 60 + 30}, {25 - 72 - 60, 60 - 144 + 30},
                   {25 + 72 - 60, 60 - 144 - 30}, {25 + 72, 60 - 30}});
    Add(figures, "plate-side-at-circle-52-touching-65-inside", plate);
  }
  {
    CorpusText line;
    line.Circle({0, 0}, 170);
    line.Circle({8, 15}, 153);
    line.Line({80 + 90, 150 - 48}, {80, 150});
    Add(figures, "line-ending-at-circle-153-touching-170-inside", line, "/W2");
    CorpusText plate;
    plate.Circle({0, 0}, 170);
    plate.Circle({8, 15}, 153);
    plate.Polygon({{80 - 180, 150 + 96}, {80 - 180 - 192, 150 + 96 - 360},
                   {80 + 180 - 192, 150 - 96 - 360}, {80 + 180, 150 - 96}});
    Add(figures, "plate-side-at-circle-153-touching-170-inside", plate, "/W2");
  }
  // Three steps along the tangent for one out.
  const double step = 30 / std::sqrt(10.0);
  CorpusText across47;
  across47.Circle({0, 0}, 50);
  across47.Circle({0, 3}, 47);
  across47.Line({-3 * step, 50 - step}, {3 * step, 50 + step});
  for (const char* argument : {"", "/W3"}) {
    Add(figures, "line-across-circle-47-touching-50-inside", across47, argument);
  }
  CorpusText across46;
  across46.Circle({0, 0}, 50);
  across46.Circle({4, 0}, 46);
  across46.Line({50 - step, 3 * step}, {50 + step, -3 * step});
  for (const char* argument : {"/W3", "/W4"}) {
    Add(figures, "line-across-circle-46-touching-50-inside", across46, argument);
  }
}

}  // namespace

void AddTouchFigures(std::vector<CorpusFigure>& figures) {
  LinesThroughTheTouch(figures);
  ThreeTouching(figures);
  TouchesOffTheAxes(figures);
  LineOutsideTouchesInside(figures);
  LargeCircleTouchingInside(figures);
  OtherLargeTouches(figures);
}

}  // namespace kanvo4::test
