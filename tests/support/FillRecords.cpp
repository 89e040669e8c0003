/*
 * Parses fill text into triangles and arc pieces and tests whether a point lies inside one. The
 * first token of a line picks the record kind, and the numbers after it build the shape. Nonblank
 * lines that fit no accepted form are counted in badLines, and reading goes on.
 */
#include "support/FillRecords.h"

#include <cmath>

namespace kanvo4::test {

namespace {

double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs exactly count numbers after the record name; on failure, values may be partly filled.
bool ReadNumbers(const std::vector<std::string_view>& tokens, double* values, std::size_t count) {
  if (tokens.size() != count + 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!ParseNumber(tokens[i + 1], values[i])) return false;
  }
  return true;
}

// "sc x y r ratio tilt start sweep code": a circle's tilt turns its start;
// an ellipse's start lies on its unflattened circle, the tilt apart.
ArcShape ArcOfRecord(const double* v) {
  if (v[3] == 1.0) return ArcShape({v[0], v[1]}, v[2], v[5] + v[4], v[6]);
  return ArcShape({v[0], v[1]}, v[2], v[5], v[6], v[3], v[4]);
}

}  // namespace

bool FillArcRecord::Covers(const Point& p) const {
  return code == -1 ? shape.InTangentCorner(p) : shape.InSegment(p);
}

FillRecords ReadFillRecords(std::string_view fillText) {
  FillRecords records;
  for (const std::string_view line : SplitLines(fillText)) {
    const std::vector<std::string_view> tokens = SplitTokens(line);
    double v[8] = {};
    if (tokens.empty()) continue;
    // An lc10 line with any other token count falls through and is counted as bad.
    if (tokens[0] == "lc10" && tokens.size() == 2) continue;
    if (tokens[0] == "sl" && ReadNumbers(tokens, v, 6)) {
      records.triangles.push_back({Point{v[0], v[1]}, Point{v[2], v[3]}, Point{v[4], v[5]}});
    } else if (tokens[0] == "sc" && ReadNumbers(tokens, v, 8) && (v[7] == 5.0 || v[7] == -1.0) &&
               v[3] > 0.0 && std::isfinite(v[3])) {
      records.arcs.push_back({ArcOfRecord(v), v[7] == 5.0 ? 5 : -1});
    } else {
      ++records.badLines;
    }
  }
  return records;
}

// Accepts either winding, since only matching signs matter; a point on an edge gives a zero and is
// outside.
bool InTriangle(const std::array<Point, 3>& t, const Point& p) {
  const double a = Cross(t[0], t[1], p);
  const double b = Cross(t[1], t[2], p);
  const double c = Cross(t[2], t[0], p);
  return (a > 0.0 && b > 0.0 && c > 0.0) || (a < 0.0 && b < 0.0 && c < 0.0);
}

// Signed by winding: (0,0), (2,0), (0,2) gives 4, and swapping two corners gives -4.
double DoubleArea(const std::array<Point, 3>& t) { return Cross(t[0], t[1], t[2]); }

}  // namespace kanvo4::test
