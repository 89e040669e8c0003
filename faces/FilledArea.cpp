#include "faces/FilledArea.h"

#include <cstddef>
#include <utility>

#include "faces/NestingDepth.h"

namespace kanvo4::faces {

namespace {

Border BorderOf(bool left, bool right) {
  if (left == right) {
    return Border::NONE;
  }
  return left ? Border::FILL_LEFT : Border::FILL_RIGHT;
}

// One border for the whole origin, or MIXED where its pieces disagree.
Border BorderAlong(const std::vector<Sides>& pieces, const std::vector<bool>& filled) {
  if (pieces.empty()) {
    return Border::NONE;
  }
  const auto isFilled = [&filled](std::int32_t face) { return filled[static_cast<std::size_t>(face)]; };
  const Border first = BorderOf(isFilled(pieces.front().left), isFilled(pieces.front().right));
  for (const Sides& piece : pieces) {
    if (BorderOf(isFilled(piece.left), isFilled(piece.right)) != first) {
      return Border::MIXED;
    }
  }
  return first;
}

}  // namespace

FilledArea FillArea(std::vector<Segment> segments, std::int32_t originCount, double snapDistance) {
  const Subdivision plane = Subdivide(std::move(segments), originCount, snapDistance);
  const std::vector<std::int32_t> depths =
      NestingDepths(plane.faceCount, plane.vertexCount, plane.walls);
  std::vector<bool> filled(depths.size());
  for (std::size_t f = 0; f < depths.size(); ++f) {
    filled[f] = depths[f] % 2 == 1;
  }
  FilledArea area;
  for (std::size_t k = 0; k < plane.triangles.size(); ++k) {
    if (filled[static_cast<std::size_t>(plane.triangleFaces[k])]) {
      area.triangles.push_back(plane.triangles[k]);
    }
  }
  for (const std::vector<Sides>& pieces : plane.originSides) {
    area.borders.push_back(BorderAlong(pieces, filled));
  }
  return area;
}

}  // namespace kanvo4::faces
