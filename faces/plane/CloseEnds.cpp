#include "faces/plane/CloseEnds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "faces/plane/UnionFind.h"

namespace kanvo4::faces {

namespace {


// Whether two of the sorted, distinct points lie within `reach` of each
// other in x and in y. Points of one x need only their next neighbour.
bool AnyClosePair(const std::vector<Vec2>& points, double reach) {
  std::vector<std::size_t> nextX(points.size() + 1, points.size());
  for (std::size_t k = points.size(); k-- > 1;) {
    nextX[k - 1] = points[k - 1].x == points[k].x ? nextX[k] : k;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i + 1].x == points[i].x && points[i + 1].y - points[i].y < reach) {
      return true;
    }
    for (std::size_t j = nextX[i]; j < points.size() && points[j].x - points[i].x < reach; ++j) {
      if (std::fabs(points[j].y - points[i].y) < reach) {
        return true;
      }
    }
  }
  return false;
}

// The rule itself, the same expression as the fill checker's: the squared
// distance, as rounded, below the squared distance.
bool Closer(const Vec2& a, const Vec2& b, double distance) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return dx * dx + dy * dy < distance * distance;
}

// A cell of the grid of side distance / 2, kept as doubles: whole numbers
// beyond the int64 range stay well ordered.
struct Cell {
  double column;
  double row;
  std::size_t point;
};

bool CellLess(const Cell& a, const Cell& b) {
  return a.column < b.column || (a.column == b.column && a.row < b.row);
}

// Cells whose points may lie closer than the distance: two cells apart, and
// one more for a quotient rounded up onto a cell border.
constexpr double CELL_REACH = 3.0;

}  // namespace

std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance) {
  std::vector<Vec2> ends;
  std::vector<std::uint32_t> endIndex;
  return JoinCloseEnds(std::move(segments), distance, ends, endIndex);
}

// Points in one cell of side distance / 2 lie within 0.71 distances of each
// other: they are joined without a test, so that a crowd of ends at one
// place costs no more than its count. Points of different cells are tested
// pair by pair until one pair joins the two cells' sets.
std::vector<Segment> JoinCloseEnds(std::vector<Segment> segments, double distance,
                                   std::vector<Vec2>& distinctEnds,
                                   std::vector<std::uint32_t>& endIndex) {
  // Most ends are shared exactly by two segments: the grid needs each once.
  std::vector<std::pair<Vec2, std::uint32_t>> ends;
  ends.reserve(segments.size() * 2);
  for (const Segment& s : segments) {
    for (const Vec2& end : {s.from, s.to}) {
      ends.emplace_back(end, static_cast<std::uint32_t>(ends.size()));
    }
  }
  std::sort(ends.begin(), ends.end(),
            [](const auto& a, const auto& b) { return LessXThenY(a.first, b.first); });
  std::vector<Vec2>& points = distinctEnds;
  points.clear();
  endIndex.assign(ends.size(), 0);
  for (const auto& [end, place] : ends) {
    if (points.empty() || points.back().x != end.x || points.back().y != end.y) {
      points.push_back(end);
    }
    endIndex[place] = static_cast<std::uint32_t>(points.size() - 1);
  }
  if (!(distance > 0.0) || !AnyClosePair(points, distance)) {
    return segments;
  }
  const double side = distance / 2.0;
  std::vector<Cell> cells;
  cells.reserve(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    cells.push_back({std::floor(points[k].x / side), std::floor(points[k].y / side), k});
  }
  std::sort(cells.begin(), cells.end(), CellLess);
  UnionFind sets(points.size());
  // Runs of one cell: [runs[i], runs[i + 1]).
  std::vector<std::size_t> runs;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k == 0 || CellLess(cells[k - 1], cells[k])) {
      runs.push_back(k);
    } else {
      sets.Unite(cells[k - 1].point, cells[k].point);
    }
  }
  runs.push_back(cells.size());
  const auto joinCells = [&](std::size_t r, std::size_t s) {
    if (sets.Find(cells[runs[r]].point) == sets.Find(cells[runs[s]].point)) {
      return;
    }
    for (std::size_t i = runs[r]; i < runs[r + 1]; ++i) {
      for (std::size_t j = runs[s]; j < runs[s + 1]; ++j) {
        if (Closer(points[cells[i].point], points[cells[j].point], distance)) {
          sets.Unite(cells[i].point, cells[j].point);
          return;
        }
      }
    }
  };
  const std::size_t runCount = runs.size() - 1;
  for (std::size_t r = 0; r < runCount; ++r) {
    const Cell& here = cells[runs[r]];
    // The cells after this one within reach: the rest of its column, then
    // the next columns from CELL_REACH rows below to as many above.
    for (std::size_t s = r + 1; s < runCount; ++s) {
      const Cell& there = cells[runs[s]];
      if (there.column != here.column || there.row - here.row > CELL_REACH) {
        break;
      }
      joinCells(r, s);
    }
    for (double step = 1.0; step <= CELL_REACH; step += 1.0) {
      // Beyond 2^53 cells (coordinates past 4.5e11, far beyond the grid on
      // which the program compares points) a column has no next one: ends
      // that far out join within their cell and column only.
      const double column = here.column + step;
      if (!(column > here.column + (step - 1.0))) {
        break;
      }
      const Cell from{column, here.row - CELL_REACH, 0};
      auto at = std::lower_bound(runs.begin() + static_cast<std::ptrdiff_t>(r) + 1,
                                 runs.end() - 1, from,
                                 [&cells](std::size_t run, const Cell& c) {
                                   return CellLess(cells[run], c);
                                 });
      for (; at != runs.end() - 1; ++at) {
        const Cell& there = cells[*at];
        if (there.column != column || there.row - here.row > CELL_REACH) {
          break;
        }
        joinCells(r, static_cast<std::size_t>(at - runs.begin()));
      }
    }
  }
  // Sorted, each set is met first at its smallest member, which every end of
  // the set becomes; those members, in order, are the ends left.
  constexpr std::uint32_t NOT_MET = static_cast<std::uint32_t>(-1);
  std::vector<std::uint32_t> leftOf(points.size(), NOT_MET);
  std::vector<Vec2> left;
  for (std::size_t k = 0; k < points.size(); ++k) {
    std::uint32_t& at = leftOf[sets.Find(k)];
    if (at == NOT_MET) {
      at = static_cast<std::uint32_t>(left.size());
      left.push_back(points[k]);
    }
  }
  for (std::uint32_t& index : endIndex) {
    index = leftOf[sets.Find(index)];
  }
  for (std::size_t k = 0; k < segments.size(); ++k) {
    segments[k].from = left[endIndex[2 * k]];
    segments[k].to = left[endIndex[2 * k + 1]];
  }
  distinctEnds = std::move(left);
  return segments;
}

}  // namespace kanvo4::faces
