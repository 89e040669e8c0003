#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "support/ArcShape.h"
#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// One "sc" record: code 5 covers the segment between chord and arc,
// code -1 the corner between arc and tangents, of a circle (ratio 1) or of
// an ellipse (tilt in radians, start on the unflattened circle). A ratio of
// 0 or below makes a bad line.
struct FillArcRecord {
  ArcShape shape;
  int code = 0;

  bool Covers(const Point& p) const;
};

// The pieces of a fill (jwc_temp.txt): its "sl" triangles and "sc" arcs.
// Lines that are neither, nor the colour record "lc10", count as bad.
struct FillRecords {
  std::vector<std::array<Point, 3>> triangles;
  std::vector<FillArcRecord> arcs;
  std::size_t badLines = 0;
};

FillRecords ReadFillRecords(std::string_view fillText);

// Strictly inside the triangle (either orientation); a flat one holds nothing.
bool InTriangle(const std::array<Point, 3>& triangle, const Point& p);

// Twice the triangle's signed area.
double DoubleArea(const std::array<Point, 3>& triangle);

}  // namespace kanvo4::test
