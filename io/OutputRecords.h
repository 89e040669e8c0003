#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kanvo4 {

// "lc10 %d\n": the fill colour.
std::string ColourRecord(std::int32_t colour);

// "sl %f %f %f %f %f %f\n": a filled triangle, corners as x then y.
std::string TriangleRecord(double x1, double y1, double x2, double y2, double x3, double y3);

// The same record appended to `text`: a large fill in one buffer.
void AppendTriangleRecord(std::string& text, double x1, double y1, double x2, double y2, double x3,
                          double y3);

// "sc %f %f %f %f %f %f %f %d\n": one filled arc piece.
struct ArcFillFields {
  std::array<double, 7> values;
  std::int32_t fillCode;
};
std::string ArcFillRecord(const ArcFillFields& fields);

}  // namespace kanvo4
