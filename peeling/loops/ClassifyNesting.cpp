#include "peeling/loops/ClassifyNesting.h"

#include <limits>

#include "geometry/LineIntersection.h"

namespace kanvo4 {
namespace {

// A ray through a vertex is ambiguous, so the test edge is nudged off it;
// the cap keeps a pathological pair from looping for ever.
constexpr int MAX_TEST_MOVES = 10000;

// Tests of a ray against an edge, counted against a most.
struct EdgeTests {
  double made;
  double most;

  bool Take() {
    made = made + 1.0;
    return made <= most;
  }
  bool Spent() const { return made > most; }
};

void MoveTestEdge(Edge& test) {
  test.start.x = test.start.x + 0.3;
  test.start.y = test.start.y + 0.1;
  test.end.x = test.end.x + 0.3;
  test.end.y = test.end.y + 0.1;
}

// Counts the crossings of the ray that starts at test.start and runs away
// from test.end with the edges of other; odd means inside. Moves of the test
// edge stay with it for the caller's next loop.
bool RayFindsInside(Edge& test, const Loop& other, const std::vector<EdgeCells>& cells,
                    EdgeTests& tests) {
  int parity = 1;
  int moves = 0;
  GridPoint testStart = OnGrid(test.start);
  std::size_t m = 0;
  while (m < other.edges.size()) {
    if (!tests.Take()) {
      return false;
    }
    const GridPoint x = OnGrid(LineIntersection(test, other.edges[m]));
    if (x == cells[m].start || x == cells[m].end) {
      MoveTestEdge(test);
      testStart = OnGrid(test.start);
      parity = 1;
      moves = moves + 1;
      if (moves >= MAX_TEST_MOVES) {
        return false;
      }
      m = 0;
      continue;
    }
    const bool onSegment = !(x < cells[m].start) && !(x > cells[m].end);
    if (onSegment && x < testStart) {
      parity = -parity;
    }
    m = m + 1;
  }
  return parity == -1;
}

// Position of the first loop, in list order, that the rays from loop i's
// edges find it inside, or the loop count when there is none.
std::size_t FirstContainer(const std::vector<Loop>& loops,
                           const std::vector<std::vector<EdgeCells>>& cells, std::size_t i,
                           EdgeTests& tests) {
  for (const Edge& edge : loops[i].edges) {
    Edge test = edge;
    for (std::size_t k = 0; k < loops.size(); ++k) {
      if (k != i && RayFindsInside(test, loops[k], cells[k], tests)) {
        return k;
      }
    }
  }
  return loops.size();
}

}  // namespace

// Links each loop to the first loop, in list order, found to contain it.
bool ClassifyNesting(std::vector<Loop>& loops, double maxEdgeTests) {
  EdgeTests tests{0.0, maxEdgeTests};
  // Every edge is tested against many rays; its ends' cells are fixed.
  std::vector<std::vector<EdgeCells>> cells;
  for (const Loop& loop : loops) cells.push_back(CellsOf(loop.edges));
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const std::size_t k = FirstContainer(loops, cells, i, tests);
    if (tests.Spent()) {
      return false;
    }
    if (k == loops.size()) {
      continue;
    }
    loops[i].kind = LOOP_HOLE;
    loops[i].relatedLoops.push_back(static_cast<std::int32_t>(k));
    loops[k].kind = LOOP_OUTER;
    loops[k].relatedLoops.push_back(static_cast<std::int32_t>(i));
  }
  return true;
}

void ClassifyNesting(std::vector<Loop>& loops) {
  ClassifyNesting(loops, std::numeric_limits<double>::infinity());
}

}  // namespace kanvo4
