#include <cstddef>

#include "geometry/LineIntersection.h"
#include "peeling/regions/RegionEdges.h"

namespace kanvo4 {
namespace {

constexpr double RAY_LENGTH = 1000.0;
constexpr double RAY_SHIFT = 0.01;
constexpr int MAX_RAY_SHIFTS = 10000;

// +1 when an even number of boundary edges cross the horizontal ray to the
// right of `point`. A ray through a vertex is moved up and the count starts
// over; after too many moves the point counts as outside.
int RayParity(const std::vector<Edge>& boundary, const std::vector<EdgeCells>& cells,
              const Vec2& point) {
  Edge ray(0.0, point.y, RAY_LENGTH, point.y);
  int parity = 1;
  int shifts = 0;
  std::size_t k = 0;
  while (k < boundary.size()) {
    const Vec2 x = LineIntersection(ray, boundary[k]);
    const GridPoint cell = OnGrid(x);
    if (cell == cells[k].start || cell == cells[k].end) {
      ray.start.y = ray.start.y + RAY_SHIFT;
      ray.end.y = ray.end.y + RAY_SHIFT;
      parity = 1;
      shifts = shifts + 1;
      if (shifts == MAX_RAY_SHIFTS) {
        break;
      }
      k = 0;
      continue;
    }
    const bool hits = x.x != NO_POINT && !(cell < cells[k].start) && !(cell > cells[k].end);
    if (hits && x.x > point.x) {
      parity = -parity;
    }
    ++k;
  }
  return parity;
}

}  // namespace

// Keeps the candidates whose midpoint lies on the filled side: inside a plain
// or outer loop, outside a hole.
void KeepByRayParity(const std::vector<Edge>& boundary, std::vector<Edge>& candidates,
                     std::int32_t loopKind) {
  const bool filledLoop = loopKind == LOOP_PLAIN || loopKind == LOOP_OUTER;
  const std::vector<EdgeCells> cells = CellsOf(boundary);
  std::erase_if(candidates, [&](const Edge& candidate) {
    const bool outside = RayParity(boundary, cells, candidate.mid) == 1;
    return (filledLoop && outside) || (loopKind == LOOP_HOLE && !outside);
  });
}

}  // namespace kanvo4
