#include "faces/FaceRecords.h"

#include <algorithm>
#include <tuple>

#include "io/OutputRecords.h"

namespace kanvo4::faces {

namespace {

bool Less(const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

auto Key(const std::array<Vec2, 3>& t) {
  return std::make_tuple(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
}

}  // namespace

void SortTriangles(std::vector<std::array<Vec2, 3>>& triangles) {
  for (auto& t : triangles) {
    const auto least = std::min_element(t.begin(), t.end(), Less);
    std::rotate(t.begin(), least, t.end());
  }
  std::sort(triangles.begin(), triangles.end(),
            [](const auto& a, const auto& b) { return Key(a) < Key(b); });
}

std::string TriangleRecordsOf(const std::vector<std::array<Vec2, 3>>& triangles) {
  // A record is at most 3 + 6 * 12 characters for drawings within a million.
  constexpr std::size_t TYPICAL_RECORD = 80;
  std::string text;
  text.reserve(triangles.size() * TYPICAL_RECORD);
  for (const auto& t : triangles) {
    AppendTriangleRecord(text, t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
  }
  return text;
}

}  // namespace kanvo4::faces
