#include "faces/plane/OpenEnds.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "faces/plane/CloseEnds.h"

namespace kanvo4::faces {

namespace {

// Exact comparisons: Vec2's own operators compare on the quantising grid.
bool Same(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }

// The triangulation gives no plane when every end lies on one line: there
// the segments are intervals of that line, sorted as their ends are, and
// the loose ends are those of the runs they overlap or touch in.
std::vector<Vec2> EndsOfRuns(const std::vector<Segment>& segments) {
  std::vector<std::pair<Vec2, Vec2>> intervals;
  for (const Segment& s : segments) {
    if (LessXThenY(s.from, s.to)) {
      intervals.emplace_back(s.from, s.to);
    } else if (LessXThenY(s.to, s.from)) {
      intervals.emplace_back(s.to, s.from);
    }
  }
  std::sort(intervals.begin(), intervals.end(), [](const auto& a, const auto& b) {
    return LessXThenY(a.first, b.first) ||
           (Same(a.first, b.first) && LessXThenY(a.second, b.second));
  });
  std::vector<Vec2> ends;
  for (std::size_t i = 0; i < intervals.size();) {
    Vec2 reach = intervals[i].second;
    std::size_t j = i + 1;
    for (; j < intervals.size() && !LessXThenY(reach, intervals[j].first); ++j) {
      if (LessXThenY(reach, intervals[j].second)) {
        reach = intervals[j].second;
      }
    }
    ends.push_back(intervals[i].first);
    ends.push_back(reach);
    i = j;
  }
  std::sort(ends.begin(), ends.end(), LessXThenY);
  return ends;
}

// Vertices with one wall: a crossing or a joint has more, a point alone none.
std::vector<Vec2> EndsWithOneWall(const Subdivision& plane) {
  std::vector<Vec2> ends;
  for (std::size_t v = 0; v < static_cast<std::size_t>(plane.vertexCount); ++v) {
    if (plane.aroundStart[v + 1] - plane.aroundStart[v] == 1) {
      ends.push_back(plane.vertices[v]);
    }
  }
  std::sort(ends.begin(), ends.end(), LessXThenY);
  return ends;
}

}  // namespace

std::vector<OpenEnd> OpenEnds(const std::vector<Segment>& segments, std::int32_t originCount,
                              double snapDistance) {
  // The same joining as Subdivide's first step: its vertices at segment ends
  // lie where these joined ends do, and nothing later moves an end.
  const std::vector<Segment> joined = JoinCloseEnds(segments, snapDistance);
  const Subdivision plane = Subdivide(segments, originCount, {}, snapDistance);
  const std::vector<Vec2> loose =
      plane.vertexCount == 0 ? EndsOfRuns(joined) : EndsWithOneWall(plane);
  std::vector<OpenEnd> open;
  open.reserve(loose.size());
  for (const Vec2& at : loose) {
    open.push_back({at, -1});
  }
  const auto place = [&open](const Vec2& at) {
    const auto it =
        std::lower_bound(open.begin(), open.end(), at,
                         [](const OpenEnd& e, const Vec2& v) { return LessXThenY(e.at, v); });
    return it != open.end() && Same(it->at, at) ? it : open.end();
  };
  for (const Segment& s : joined) {
    if (Same(s.from, s.to)) {
      continue;
    }
    for (const Vec2& end : {s.from, s.to}) {
      const auto it = place(end);
      if (it != open.end() && it->origin < 0) {
        it->origin = s.origin;
      }
    }
  }
  return open;
}

}  // namespace kanvo4::faces
