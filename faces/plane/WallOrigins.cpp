/*
 * Turns the runs listed per origin into origins listed per wall, by a counting sort.
 */
#include "faces/plane/WallOrigins.h"

#include <numeric>

namespace kanvo4::faces {

WallOrigins OriginsOfWalls(const Subdivision& plane) {
  WallOrigins along;
  along.start.assign(plane.walls.size() + 1, 0);
  for (const Run& run : plane.runs) {
    ++along.start[static_cast<std::size_t>(run.wall) + 1];
  }
  std::partial_sum(along.start.begin(), along.start.end(), along.start.begin());
  along.origins.resize(plane.runs.size());
  // Each wall's next free slot: walls with 2, 0 and 1 runs start at 0, 2 and 2. Visiting origins
  // in ascending order keeps each wall's list sorted.
  std::vector<std::size_t> next(along.start.begin(), along.start.end() - 1);
  for (std::size_t origin = 0; origin + 1 < plane.runStart.size(); ++origin) {
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      along.origins[next[static_cast<std::size_t>(plane.runs[k].wall)]++] =
          static_cast<std::int32_t>(origin);
    }
  }
  return along;
}

}  // namespace kanvo4::faces
