/*
 * Builds output records as text, each closed by a line feed: a keyword, then fields each led by
 * one space. Doubles go through the fixed six-decimal format and integers through AppendInt.
 * Triangles have their own appending path, which TriangleRecord wraps.
 */
#include "io/OutputRecords.h"

#include <array>
#include <initializer_list>

#include "io/FixedFormat.h"

namespace kanvo4 {

namespace {

// Leaves the line open, so that the caller can add further fields before the line feed.
std::string NumberRecord(const char* keyword, std::initializer_list<double> values) {
  std::string record(keyword);
  for (const double v : values) {
    record.push_back(' ');
    AppendFixed(record, v);
  }
  return record;
}

}  // namespace

std::string ColourRecord(std::int32_t colour) {
  std::string record("lc10 ");
  AppendInt(record, colour);
  record.push_back('\n');
  return record;
}

std::string TriangleRecord(double x1, double y1, double x2, double y2, double x3, double y3) {
  std::string record;
  AppendTriangleRecord(record, x1, y1, x2, y2, x3, y3);
  return record;
}

void AppendTriangleRecord(std::string& text, double x1, double y1, double x2, double y2, double x3,
                          double y3) {
  // The record is made in place and appended once: this runs for every
  // triangle of a fill.
  std::array<char, 4 + 6 * (1 + MAX_FIXED_CHARS)> record;
  // The buffer holds six fields of a space and the longest number, plus keyword and line feed, so
  // the writes need no bounds checks.
  char* at = record.data();
  *at++ = 's';
  *at++ = 'l';
  for (const double v : {x1, y1, x2, y2, x3, y3}) {
    *at++ = ' ';
    at = WriteFixed(at, v);
  }
  *at++ = '\n';
  text.append(record.data(), at);
}

std::string ArcFillRecord(const ArcFillFields& f) {
  std::string record = NumberRecord("sc", {f.values[0], f.values[1], f.values[2], f.values[3],
                                           f.values[4], f.values[5], f.values[6]});
  record.push_back(' ');
  AppendInt(record, f.fillCode);
  record.push_back('\n');
  return record;
}

}  // namespace kanvo4
