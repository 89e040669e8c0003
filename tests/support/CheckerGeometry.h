#pragma once

#include <string_view>
#include <vector>

namespace kanvo4::test {

// Plain points and segments of the fill checker, kept apart from the
// engine's own types so that the checker shares no code with it.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

struct Segment {
  Point a;
  Point b;
};

// Squared distance from p to the closed segment s.
double SquaredDistance(const Point& p, const Segment& s);

// Whitespace-separated tokens of one line (a CR at its end is dropped).
std::vector<std::string_view> SplitTokens(std::string_view line);

// The lines of a text, split at LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// The number a token spells, or false when it is not exactly one number.
bool ParseNumber(std::string_view token, double& value);

}  // namespace kanvo4::test
