#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The lines of a temp.txt being written, numbers with six decimals.
class CorpusText {
 public:
  static std::string Number(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
  }

  // The shortest decimals that read back as exactly `value`.
  static std::string Exact(double value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
  }

  void Line(const Point& a, const Point& b) {
    lines.push_back(Format(a.x) + " " + Format(a.y) + " " + Format(b.x) + " " + Format(b.y));
  }
  // The sides of a closed polygon, each from one vertex to the next.
  void Polygon(const std::vector<Point>& vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      Line(vertices[i], vertices[(i + 1) % vertices.size()]);
    }
  }
  void Circle(const Point& c, double r) {
    lines.push_back("ci " + Format(c.x) + " " + Format(c.y) + " " + Format(r));
  }
  // Degrees, counter-clockwise from `start` to `end`, turned by `tilt`.
  void Arc(const Point& c, double r, double start, double end, double tilt = 0.0) {
    ArcLine(c, r, start, end, "1", tilt);
  }
  // The circle of radius r flattened by `ratio` across the direction `tilt`
  // and turned by it, from `start` to `end` on the unflattened circle (0 to
  // 360: the whole ellipse).
  void Ellipse(const Point& c, double r, double ratio, double tilt, double start = 0.0,
               double end = 360.0) {
    ArcLine(c, r, start, end, Format(ratio), tilt);
  }
  // An arc line with its ratio as written ("1.0" is a circle arc too).
  void ArcLine(const Point& c, double r, double start, double end, const std::string& ratio,
               double tilt) {
    lines.push_back("ci " + Format(c.x) + " " + Format(c.y) + " " + Format(r) + " " +
                    Format(start) + " " + Format(end) + " " + ratio + " " + Format(tilt));
  }
  // The number as this text writes it.
  std::string Format(double value) const { return exact ? Exact(value) : Number(value); }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  std::vector<std::string> lines;
  // Numbers written in full (Exact) instead of with six decimals.
  bool exact = false;
};

}  // namespace kanvo4::test
