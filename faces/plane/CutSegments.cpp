/*
 * Sorts the cuts by segment and by place along it, then walks segments and cuts together with one
 * cursor, so that the pieces come out in the segments' order.
 */
#include "faces/plane/CutSegments.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace kanvo4::faces {

namespace {

// The dot product is not divided by the length, since it only has to order cuts of one segment.
double Along(const Segment& s, const Vec2& p) {
  return (p.x - s.from.x) * (s.to.x - s.from.x) + (p.y - s.from.y) * (s.to.y - s.from.y);
}

}  // namespace

std::vector<Segment> CutSegments(const std::vector<Segment>& segments, std::vector<Cut> cuts,
                                 std::vector<std::int32_t>* cutFrom) {
  std::sort(cuts.begin(), cuts.end(), [&segments](const Cut& a, const Cut& b) {
    const Segment& s = segments[static_cast<std::size_t>(a.segment)];
    return std::make_tuple(a.segment, Along(s, a.at), a.at.x, a.at.y) <
           std::make_tuple(b.segment, Along(s, b.at), b.at.x, b.at.y);
  });
  std::vector<Segment> pieces;
  pieces.reserve(segments.size() + cuts.size());
  if (cutFrom != nullptr) {
    cutFrom->clear();
    cutFrom->reserve(segments.size() + cuts.size());
  }
  std::size_t next = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    Segment piece = segments[k];
    for (; next < cuts.size() && static_cast<std::size_t>(cuts[next].segment) == k; ++next) {
      const Vec2& at = cuts[next].at;
      // Skips a cut at the segment's start and a repeated one, which the sort has put next to its
      // twin. From 0 to 10, cuts at 6, 3 and 3 give 0 to 3, 3 to 6 and 6 to 10.
      if (at.x == piece.from.x && at.y == piece.from.y) {
        continue;
      }
      pieces.push_back({piece.from, at, piece.origin});
      piece.from = at;
    }
    pieces.push_back(piece);
    if (cutFrom != nullptr) {
      cutFrom->resize(pieces.size(), static_cast<std::int32_t>(k));
    }
  }
  return pieces;
}

}  // namespace kanvo4::faces
