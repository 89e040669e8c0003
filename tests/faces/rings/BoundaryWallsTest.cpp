#include "faces/rings/BoundaryWalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "faces/FaceFigure.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

using test::DrawnAs;
using test::DrawnPath;

constexpr double WALLS_JOIN_DISTANCE = 0.0001;

const std::vector<Vec2> WALLS_SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const std::vector<Vec2> WALLS_ROOM_ON_THE_SIDE{{3, 0}, {7, 0}, {7, 4}, {3, 4}, {3, 0}};
// A curve away from the rest: the lines are numbered as curves too.
const DrawnPath CURVE_APART{DrawnAs::CURVE, {{20, 20}, {22, 20}, {21, 22}, {20, 20}}};

// The wall through a point, and what it must be: INNER, PINCHED or
// CUTS_ONLY, or a border with the fill on the side of `filled`.
struct WallProbe {
  Vec2 at;
  std::optional<WallSide> side;
  Vec2 filled{};
};

WallProbe Bordering(const Vec2& at, const Vec2& filled) { return {at, std::nullopt, filled}; }
WallProbe Being(const Vec2& at, WallSide side) { return {at, side}; }

struct WallsCase {
  const char* name;
  std::vector<DrawnPath> drawn;
  std::vector<WallProbe> probes;
  bool onlyBoundary;
};

void PrintTo(const WallsCase& c, std::ostream* os) { *os << c.name; }

DrawnPath LinesThrough(std::vector<Vec2> corners) { return {DrawnAs::LINES, std::move(corners)}; }

const WallsCase WALLS_CASES[] = {
    {"AnOutline",
     {LinesThrough(WALLS_SQUARE)},
     {Bordering({5, 0}, {5, 1}), Bordering({10, 5}, {9, 5})},
     true},
    // Where every origin encloses, walls need no traced origin to count.
    {"AnUntracedOutline",
     {{DrawnAs::LINES, WALLS_SQUARE, false}},
     {Bordering({5, 0}, {5, 1}), Bordering({0, 5}, {1, 5})},
     true},
    {"AWallInside",
     {LinesThrough(WALLS_SQUARE), LinesThrough({{5, 0}, {5, 10}})},
     {Being({5, 5}, WallSide::INNER), Bordering({2, 0}, {2, 1})},
     false},
    // Cuts count for neither side, inside the fill or out of it.
    {"CutsAcrossTheOutline",
     {LinesThrough(WALLS_SQUARE), {DrawnAs::CUTS, {{5, 5}, {15, 5}, {15, 8}}}},
     {Being({7, 5}, WallSide::CUTS_ONLY), Being({12, 5}, WallSide::CUTS_ONLY),
      Bordering({10, 3}, {9, 3})},
     true},
    // Parted from the side it touches, the room is a hole: the wall both
    // run along has no fill either side, and borders the pinched face.
    {"ACurveTouchingASideFromInside",
     {LinesThrough(WALLS_SQUARE), {DrawnAs::CURVE, WALLS_ROOM_ON_THE_SIDE}},
     {Being({5, 0}, WallSide::PINCHED), Bordering({7, 2}, {8, 2}), Bordering({5, 4}, {5, 5}),
      Bordering({1.5, 0}, {1.5, 1})},
     true},
    {"LinesTouchingASideFromInside",
     {LinesThrough(WALLS_SQUARE), LinesThrough(WALLS_ROOM_ON_THE_SIDE), CURVE_APART},
     {Bordering({5, 0}, {5, 1}), Being({5, 4}, WallSide::INNER)},
     false},
    // Straight lines along one another inside the fill are one inner wall;
    // a curve along a line there is a pinch.
    {"LinesAlongOneAnotherInside",
     {LinesThrough(WALLS_SQUARE), LinesThrough({{5, 0}, {5, 10}}),
      LinesThrough({{5, 10}, {5, 0}}), CURVE_APART},
     {Being({5, 5}, WallSide::INNER)},
     false},
    {"ACurveAlongALineInside",
     {LinesThrough(WALLS_SQUARE), LinesThrough({{5, 0}, {5, 10}}),
      {DrawnAs::CURVE, {{5, 0}, {5, 10}}}},
     {Being({5, 5}, WallSide::PINCHED)},
     true},
};

class BoundaryWallsCases : public testing::TestWithParam<WallsCase> {};

// The area is filled by FillArea, the stage below, and the origins along
// each wall listed by OriginsOfWalls.
TEST_P(BoundaryWallsCases, TellEachWallsSideOfTheFill) {
  const WallsCase& c = GetParam();
  test::LaidPaths laid = test::LayPaths(c.drawn);
  const std::vector<OriginRole> roles = laid.roles;
  const FilledArea area = FillArea(std::move(laid.segments), roles, WALLS_JOIN_DISTANCE);
  const std::vector<WallSide> sides = BoundaryWalls(area, OriginsOfWalls(area.plane), roles);
  ASSERT_EQ(sides.size(), area.plane.walls.size());
  for (const WallProbe& probe : c.probes) {
    const std::optional<std::size_t> w = test::WallThrough(area.plane, probe.at);
    ASSERT_TRUE(w.has_value()) << probe.at.x << " " << probe.at.y;
    WallSide expected = probe.side.value_or(WallSide::INNER);
    if (!probe.side) {
      const Wall& wall = area.plane.walls[*w];
      const int side = Orientation(area.plane.vertices[static_cast<std::size_t>(wall.fromVertex)],
                                   area.plane.vertices[static_cast<std::size_t>(wall.toVertex)],
                                   probe.filled);
      expected = side > 0 ? WallSide::FILL_LEFT : WallSide::FILL_RIGHT;
    }
    EXPECT_EQ(static_cast<int>(sides[*w]), static_cast<int>(expected))
        << probe.at.x << " " << probe.at.y;
  }
  EXPECT_EQ(OnlyBoundary(sides), c.onlyBoundary);
}

INSTANTIATE_TEST_SUITE_P(Table, BoundaryWallsCases, testing::ValuesIn(WALLS_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
