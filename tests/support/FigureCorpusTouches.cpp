#include "support/FigureCorpusTouches.h"

#include <string>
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
// larger one and the line part a little farther on.
void LinesThroughTheTouch(Figures& figures) {
  for (const Quarter& q : kQuarters) {
    const Point along{-q.inward.y * 50, q.inward.x * 50};
    for (const double radius : {20.0, 5.0}) {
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

}  // namespace

void AddTouchFigures(std::vector<CorpusFigure>& figures) {
  LinesThroughTheTouch(figures);
  ThreeTouching(figures);
  TouchesOffTheAxes(figures);
  LineOutsideTouchesInside(figures);
}

}  // namespace kanvo4::test
