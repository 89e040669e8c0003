#include "peeling/regions/Triangulate.h"

#include <array>
#include <cstddef>
#include <optional>

#include "io/OutputRecords.h"

namespace kanvo4 {
namespace {

// A region never gets more triangles than this.
constexpr int MAX_TRIANGLES = 99999;

// Sides e0, e1, e2 in order around the triangle, e0 starting the list.
using TriangleSides = std::array<Edge, 3>;

struct Choice {
  TriangleSides sides;
  std::size_t second = 0;
  std::size_t third = 0;
};

bool SameSides(const TriangleSides& a, const TriangleSides& b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Turns the edge around in place when it ends at `point`, so that it starts
// there; false when neither end is at `point`.
bool StartsAfterTurning(Edge& edge, const Vec2& point) {
  if (!(point == edge.start || point == edge.end)) {
    return false;
  }
  if (point == edge.end) {
    SwapEnds(edge);
  }
  return true;
}

class TriangleSearch {
 public:
  TriangleSearch(std::vector<Edge>& working, std::int32_t loopKind,
                 const std::optional<TriangleSides>& last)
      : working_(working), loopKind_(loopKind), last_(last) {}

  // The smallest triangle with the list's first edge as a side; on equal
  // perimeters the one found later. Turns edges of the list around in place.
  std::optional<Choice> Find() {
    const Edge first = working_[0];
    for (std::size_t i = 1; i < working_.size(); ++i) {
      if (StartsAfterTurning(working_[i], first.end)) {
        const Edge second = working_[i];
        SearchThirdSide(first, second, i);
      }
    }
    return chosen_;
  }

 private:
  void SearchThirdSide(const Edge& first, const Edge& second, std::size_t i) {
    for (std::size_t j = 1; j < working_.size(); ++j) {
      if (j != i && StartsAfterTurning(working_[j], second.end)) {
        const Edge third = working_[j];
        if (third.end == first.start) {
          Consider({first, second, third}, i, j);
        }
      }
    }
  }

  void Consider(const TriangleSides& sides, std::size_t i, std::size_t j) {
    // An outer region never fills a triangle of three boundary edges: it is a
    // hole, or the outer boundary around one.
    const std::int32_t kinds = sides[0].kind + sides[1].kind + sides[2].kind;
    if (loopKind_ == LOOP_OUTER && kinds % 10 == 3) {
      return;
    }
    if (last_ && SameSides(*last_, sides)) {
      return;
    }
    const double perimeter = (sides[2].length + sides[1].length) + sides[0].length;
    if (best_ == 0.0 || !(best_ < perimeter)) {
      best_ = perimeter;
      chosen_ = Choice{sides, i, j};
    }
  }

  std::vector<Edge>& working_;
  std::int32_t loopKind_;
  const std::optional<TriangleSides>& last_;
  double best_ = 0.0;
  std::optional<Choice> chosen_;
};

void UseSides(std::vector<Edge>& working, const Choice& choice) {
  working[0].kind -= 10;
  working[choice.second].kind -= 10;
  working[choice.third].kind -= 10;
  std::erase_if(working, [](const Edge& edge) { return edge.kind < 10; });
}

}  // namespace

// Peels triangles off the front of the list, each sharing the list's first
// edge, until the list runs empty or no triangle fits.
void Triangulate(std::vector<Edge>& working, std::int32_t loopKind, FillOutput& out) {
  std::optional<TriangleSides> last;
  for (int step = 0; step < MAX_TRIANGLES && !working.empty(); ++step) {
    const std::optional<Choice> choice = TriangleSearch(working, loopKind, last).Find();
    if (!choice) {
      return;
    }
    const TriangleSides& sides = choice->sides;
    out.triangles.push_back({sides[0].start, sides[1].start, sides[2].start});
    out.records.push_back(TriangleRecord(sides[0].start.x, sides[0].start.y, sides[1].start.x,
                                         sides[1].start.y, sides[2].start.x, sides[2].start.y));
    UseSides(working, *choice);
    last = sides;
  }
}

}  // namespace kanvo4
