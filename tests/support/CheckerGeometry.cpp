/*
 * Measures point-to-segment distance and cuts figure text into lines, tokens and numbers; lines
 * and tokens are views into the caller's text, which must outlive them.
 */
#include "support/CheckerGeometry.h"

#include <algorithm>
#include <charconv>

namespace kanvo4::test {

double SquaredDistance(const Point& p, const Segment& s) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double length2 = dx * dx + dy * dy;
  double t = 0.0;
  if (length2 > 0.0) {
    // The foot of the perpendicular is held within the segment: for p (5, 1) and s from (0, 0) to
    // (2, 0), t is 2.5, clamped to 1, and the result is 10.
    t = std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2, 0.0, 1.0);
  }
  const double ex = s.a.x + t * dx - p.x;
  const double ey = s.a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  return tokens;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    // A final LF adds no further empty line, but empty lines between others are kept.
    at = end + 1;
  }
  return lines;
}

bool ParseNumber(std::string_view token, double& value) {
  // std::from_chars takes no leading plus.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  return error == std::errc() && end == token.data() + token.size();
}

}  // namespace kanvo4::test
