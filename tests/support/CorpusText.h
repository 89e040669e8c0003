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

  void Line(const Point& a, const Point& b) {
    lines.push_back(Number(a.x) + " " + Number(a.y) + " " + Number(b.x) + " " + Number(b.y));
  }
  // The sides of a closed polygon, each from one vertex to the next.
  void Polygon(const std::vector<Point>& vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      Line(vertices[i], vertices[(i + 1) % vertices.size()]);
    }
  }
  void Circle(const Point& c, double r) {
    lines.push_back("ci " + Number(c.x) + " " + Number(c.y) + " " + Number(r));
  }
  // Degrees, counter-clockwise from `start` to `end`, turned by `tilt`.
  void Arc(const Point& c, double r, double start, double end, double tilt = 0.0) {
    lines.push_back("ci " + Number(c.x) + " " + Number(c.y) + " " + Number(r) + " " +
                    Number(start) + " " + Number(end) + " 1 " + Number(tilt));
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  std::vector<std::string> lines;
};

}  // namespace kanvo4::test
