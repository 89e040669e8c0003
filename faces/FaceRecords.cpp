#include "faces/FaceRecords.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "io/OutputRecords.h"

namespace kanvo4::faces {

namespace {

auto Key(const std::array<Vec2, 3>& t) {
  return std::make_tuple(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
}

}  // namespace

void SortTriangles(std::vector<std::array<Vec2, 3>>& triangles) {
  for (auto& t : triangles) {
    const auto least = std::min_element(t.begin(), t.end(), LessXThenY);
    std::rotate(t.begin(), least, t.end());
  }
  // Sorted as small keys (first corner and place): moving the triangles
  // themselves in the sort costs twice as much. Ties go to the other corners.
  struct Keyed {
    Vec2 first;
    std::size_t place;
  };
  std::vector<Keyed> keys;
  keys.reserve(triangles.size());
  for (std::size_t k = 0; k < triangles.size(); ++k) {
    keys.push_back({triangles[k][0], k});
  }
  std::sort(keys.begin(), keys.end(), [&triangles](const Keyed& a, const Keyed& b) {
    if (a.first.x != b.first.x || a.first.y != b.first.y) {
      return LessXThenY(a.first, b.first);
    }
    return Key(triangles[a.place]) < Key(triangles[b.place]);
  });
  std::vector<std::array<Vec2, 3>> sorted;
  sorted.reserve(triangles.size());
  for (const Keyed& key : keys) {
    sorted.push_back(triangles[key.place]);
  }
  triangles = std::move(sorted);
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
