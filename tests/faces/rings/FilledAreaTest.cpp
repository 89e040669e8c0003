#include "faces/rings/FilledArea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "faces/FaceFigure.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

constexpr double AREA_JOIN_DISTANCE = 0.0001;

using test::DrawnAs;
using test::DrawnPath;

DrawnPath LinesOf(std::vector<Vec2> corners) { return {DrawnAs::LINES, std::move(corners)}; }
DrawnPath CurveOf(std::vector<Vec2> corners) { return {DrawnAs::CURVE, std::move(corners)}; }
DrawnPath CutsOf(std::vector<Vec2> corners) { return {DrawnAs::CUTS, std::move(corners)}; }
DrawnPath UntracedOf(std::vector<Vec2> corners) {
  return {DrawnAs::LINES, std::move(corners), false};
}

// Closed paths end where they start.
const std::vector<Vec2> AREA_SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const std::vector<Vec2> AREA_SQUARE_CLOCKWISE{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const std::vector<Vec2> AREA_HOLE{{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}};
// A room standing on the square's bottom side, inside it.
const std::vector<Vec2> AREA_ROOM_ON_THE_SIDE{{3, 0}, {7, 0}, {7, 4}, {3, 4}, {3, 0}};

struct FillCase {
  const char* name;
  std::vector<DrawnPath> drawn;
  std::vector<Vec2> filled;
  std::vector<Vec2> empty;
  // One letter per origin, in order: N none, L fill left, R fill right, M mixed.
  const char* borders;
  double snap = AREA_JOIN_DISTANCE;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

const FillCase FILL_CASES[] = {
    {"ASquareCounterClockwise", {LinesOf(AREA_SQUARE)}, {{5.1, 5.3}}, {{-1, -1}}, "LLLL"},
    {"ASquareClockwise", {LinesOf(AREA_SQUARE_CLOCKWISE)}, {{5.1, 5.3}}, {{-1, -1}}, "RRRR"},
    {"APlateWithAHole", {LinesOf(AREA_SQUARE), LinesOf(AREA_HOLE)}, {{1.1, 1.3}}, {{5.1, 5.3}}, "LLLLRRRR"},
    {"RoomsSharingAWall",
     {LinesOf(AREA_SQUARE), LinesOf({{5, 0}, {5, 10}})},
     {{2.1, 5.3}, {8.1, 5.3}},
     {},
     "LLLLN"},
    // Along the side, then on beyond the corners with nothing either side.
    {"ASideDrawnOnBeyondItsCorners",
     {LinesOf(AREA_SQUARE), LinesOf({{-5, 0}, {15, 0}})},
     {{5.1, 5.3}},
     {{5.1, -1.3}},
     "LLLLM"},
    // Cuts enclose nothing: what they close in keeps the fill around it.
    {"CutsClosingATriangleInside",
     {LinesOf(AREA_SQUARE), CutsOf({{2, 2}, {8, 2}, {5, 8}, {2, 2}})},
     {{5.1, 4.3}, {1.1, 1.3}},
     {},
     "LLLLN"},
    {"CutsAcrossTheOutline",
     {LinesOf(AREA_SQUARE), CutsOf({{5, 5}, {15, 5}, {15, 8}, {5, 8}, {5, 5}})},
     {{6.1, 6.3}, {1.1, 1.3}},
     {{12.1, 6.3}},
     "LLLLN"},
    // An origin not traced still encloses; it has no border, even where
    // cuts have every origin's walls followed.
    {"AnUntracedSide",
     {LinesOf({{10, 0}, {10, 10}, {0, 10}, {0, 0}}), UntracedOf({{0, 0}, {10, 0}})},
     {{5.1, 5.3}},
     {},
     "LLLN"},
    {"AnUntracedSideBesideCuts",
     {LinesOf({{10, 0}, {10, 10}, {0, 10}, {0, 0}}), UntracedOf({{0, 0}, {10, 0}}),
      CutsOf({{2, 2}, {8, 3}})},
     {{5.1, 5.3}},
     {},
     "LLLNN"},
    {"AZeroLengthLine", {LinesOf(AREA_SQUARE), LinesOf({{3, 3}, {3, 3}})}, {{5.1, 5.3}}, {}, "LLLLN"},
    // The last corner a little off the first: joined, the square closes.
    {"AGapBelowTheJoiningDistance",
     {LinesOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.00005}})},
     {{5.1, 5.3}},
     {},
     "LLLL"},
    {"AGapWithoutJoining",
     {LinesOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.00005}})},
     {},
     {{5.1, 5.3}},
     "NNNN",
     0.0},
    // A curve touching the square's side from inside is parted from it: the
    // room is a hole in the square.
    {"ACurveTouchingASideFromInside",
     {LinesOf(AREA_SQUARE), CurveOf(AREA_ROOM_ON_THE_SIDE)},
     {{1.1, 1.3}, {5.1, 6.3}},
     {{5.1, 2.3}},
     "MLLLNRRR"},
    // Lines drawn along one another share their walls as drawn: the room is
    // a room of its own, its wall on the side the square's. (The curve
    // beside them has the lines numbered as curves too.)
    {"LinesTouchingASideFromInside",
     {LinesOf(AREA_SQUARE), LinesOf(AREA_ROOM_ON_THE_SIDE),
      CurveOf({{20, 20}, {22, 20}, {21, 22}, {20, 20}})},
     {{1.1, 1.3}, {5.1, 6.3}, {5.1, 2.3}},
     {},
     "LLLLLNNNLLL"},
};

char BorderLetter(Border border) {
  switch (border) {
    case Border::NONE:
      return 'N';
    case Border::FILL_LEFT:
      return 'L';
    case Border::FILL_RIGHT:
      return 'R';
    case Border::MIXED:
      return 'M';
  }
  return '?';
}

class FillAreaCases : public testing::TestWithParam<FillCase> {};

TEST_P(FillAreaCases, FillsByParityAndGivesEachOriginsBorder) {
  const FillCase& c = GetParam();
  test::LaidPaths laid = test::LayPaths(c.drawn);
  const FilledArea area = FillArea(std::move(laid.segments), laid.roles, c.snap);
  ASSERT_EQ(area.filled.size(), static_cast<std::size_t>(area.plane.faceCount));
  EXPECT_FALSE(area.filled[0]);
  for (const Vec2& p : c.filled) EXPECT_TRUE(test::FilledAt(area, p)) << p.x << " " << p.y;
  for (const Vec2& p : c.empty) EXPECT_FALSE(test::FilledAt(area, p)) << p.x << " " << p.y;
  std::string borders;
  for (const Border border : area.borders) borders += BorderLetter(border);
  EXPECT_EQ(borders, c.borders);
}

INSTANTIATE_TEST_SUITE_P(Table, FillAreaCases, testing::ValuesIn(FILL_CASES), test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
