#include "faces/rings/SplitTouches.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "faces/rings/FilledArea.h"

namespace kanvo4::faces {
namespace {

// The curves of each wall around a vertex, counter-clockwise; an empty
// list is a wall of no curve.
std::vector<std::size_t> GroupsOf(const std::vector<std::vector<std::int32_t>>& walls) {
  std::vector<WallCurves> curves(walls.size());
  for (std::size_t k = 0; k < walls.size(); ++k) {
    for (const std::int32_t c : walls[k]) curves[k].Add(c);
  }
  std::vector<WallAtVertex> around;
  for (const WallCurves& on : curves) around.push_back({&on, false, true});
  return TouchGroups(around);
}

struct GroupCase {
  const char* name;
  std::vector<std::vector<std::int32_t>> walls;  // curves per wall, counter-clockwise
  std::vector<std::size_t> groups;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Curves: 0 and 1 go on through the vertex (two walls each); 5 to 8 end there.
const GroupCase GROUP_CASES[] = {
    {"CircleRestingOnALine", {{0}, {0}, {1}, {1}}, {0, 0, 1, 1}},
    {"CirclesTouchingFromInside", {{0}, {1}, {1}, {0}}, {0, 1, 1, 0}},
    {"LinesCrossing", {{0}, {1}, {0}, {1}}, {0, 0, 0, 0}},
    {"LineEndingOnALine", {{0}, {5}, {0}}, {0, 0, 0}},
    {"LeaderEndingWhereACircleTouchesALine", {{0}, {5}, {0}, {1}, {1}}, {0, 0, 0, 0, 0}},
    {"CornerRestingOnALine", {{0}, {5}, {6}, {0}}, {0, 1, 1, 0}},
    {"CornerCrossingALine", {{0}, {5}, {0}, {6}}, {0, 0, 0, 0}},
    {"SideDrawnAsTwoLinesAtATouch", {{5}, {6}, {0}, {0}}, {0, 0, 1, 1}},
    {"FourEndsMeeting", {{5}, {6}, {7}, {8}}, {0, 0, 0, 0}},
    {"LinesAlongOneAnotherTouchingACircle", {{0, 1}, {0, 1}, {2}, {2}}, {0, 0, 1, 1}},
    {"WallOfNoCurveIsAnEnd", {{0}, {}, {}, {0}}, {0, 1, 1, 0}},
    {"ThreeCirclesNested", {{0}, {1}, {2}, {2}, {1}, {0}}, {0, 1, 2, 2, 1, 0}},
};

class TouchGroupsCase : public ::testing::TestWithParam<GroupCase> {};

TEST_P(TouchGroupsCase, GroupsWallsAsCurvesPassOrJoin) {
  EXPECT_EQ(GroupsOf(GetParam().walls), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(Vertices, TouchGroupsCase, ::testing::ValuesIn(GROUP_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

WallCurves OneCurve(std::int32_t curve) {
  WallCurves on;
  on.Add(curve);
  return on;
}

// A plate's corner where its bottom side, drawn again on past the corner
// as one line with it, ends, and a leader ends too: the bottom side's end
// is an end, three ends meet and all join. Were the side's end not one,
// the corner and the leader would rest on the line and pass it.
TEST(TouchGroups, ALineEndingAlongALongerOneIsAnEnd) {
  const WallCurves bottom = OneCurve(0);
  const WallCurves leader = OneCurve(5);
  const WallCurves side = OneCurve(6);
  EXPECT_EQ(TouchGroups({{&bottom, false}, {&leader, false}, {&side, false}, {&bottom, true}}),
            (std::vector<std::size_t>{0, 0, 0, 0}));
  EXPECT_EQ(TouchGroups({{&bottom, false}, {&leader, false}, {&side, false}, {&bottom, false}}),
            (std::vector<std::size_t>{0, 1, 1, 0}));
}

// A line ending on another where a stray line ends too: the stray line, a
// tail, bounds no face, and the line still ends on the other, a T; were
// the stray line a side, the two ends would be a corner resting on the line.
TEST(TouchGroups, AnEndOnATailDoesNotMakeATCorner) {
  const WallCurves through = OneCurve(0);
  const WallCurves stem = OneCurve(5);
  const WallCurves stray = OneCurve(6);
  EXPECT_EQ(TouchGroups({{&through, false, true},
                         {&stem, false, true},
                         {&stray, false, false},
                         {&through, false, true}}),
            (std::vector<std::size_t>{0, 0, 0, 0}));
  EXPECT_EQ(TouchGroups({{&through, false, true},
                         {&stem, false, true},
                         {&stray, false, true},
                         {&through, false, true}}),
            (std::vector<std::size_t>{0, 1, 1, 0}));
}

// Whether groups a and b interleave around the vertex.
bool Interleave(const std::vector<std::size_t>& group, std::size_t a, std::size_t b) {
  std::vector<std::size_t> order;
  for (const std::size_t g : group) {
    if ((g == a || g == b) && (order.empty() || order.back() != g)) order.push_back(g);
  }
  if (order.size() > 1 && order.front() == order.back()) order.pop_back();
  return order.size() > 2;
}

// Each curve a group, then any two groups that interleave made one, until
// none do.
std::vector<std::size_t> JoinedByHand(const std::vector<std::vector<std::int32_t>>& walls) {
  std::vector<std::size_t> group;
  for (const auto& on : walls) group.push_back(static_cast<std::size_t>(on.front()));
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < group.size() && !joined; ++a) {
      for (std::size_t b = 0; b < group.size() && !joined; ++b) {
        if (group[a] != group[b] && Interleave(group, group[a], group[b])) {
          const std::size_t from = group[b];
          for (std::size_t& g : group) g = g == from ? group[a] : g;
          joined = true;
        }
      }
    }
  }
  return group;
}

// Curves passing through a vertex in random orders: the groups are those
// that joining interleaving groups one pair at a time gives.
TEST(TouchGroups, JoinsExactlyTheGroupsThatCrossOnRandomVertices) {
  std::mt19937 random(20261218);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t curves = 2 + random() % 6;
    std::vector<std::vector<std::int32_t>> walls;
    for (std::size_t c = 0; c < curves; ++c) {
      for (int twice = 0; twice < 2; ++twice) {
        walls.insert(walls.begin() + static_cast<std::ptrdiff_t>(random() % (walls.size() + 1)),
                     {static_cast<std::int32_t>(c)});
      }
    }
    const std::vector<std::size_t> group = GroupsOf(walls);
    const std::vector<std::size_t> expected = JoinedByHand(walls);
    for (std::size_t a = 0; a < walls.size(); ++a) {
      for (std::size_t b = 0; b < walls.size(); ++b) {
        ASSERT_EQ(group[a] == group[b], expected[a] == expected[b]) << "round " << round;
      }
    }
  }
}

// Lines alone, each its own origin, filled; whether the probe is filled.
bool FilledAt(const std::vector<std::array<double, 4>>& lines, const Vec2& probe) {
  std::vector<Segment> segments;
  for (const auto& [x0, y0, x1, y1] : lines) {
    segments.push_back({Vec2(x0, y0), Vec2(x1, y1), static_cast<std::int32_t>(segments.size())});
  }
  const FilledArea area = FillArea(segments, std::vector<OriginRole>(segments.size()), 0.0001);
  for (std::size_t k = 0; k < area.plane.triangles.size(); ++k) {
    const auto& t = area.plane.triangles[k];
    bool inside = true;
    for (std::size_t j = 0; j < 3; ++j) {
      const Vec2& a = t[j];
      const Vec2& b = t[(j + 1) % 3];
      inside = inside && (b.x - a.x) * (probe.y - a.y) - (b.y - a.y) * (probe.x - a.x) > 0.0;
    }
    if (inside) return area.filled[static_cast<std::size_t>(area.plane.triangleFaces[k])];
  }
  return false;
}

struct TouchCase {
  const char* name;
  std::vector<std::array<double, 4>> lines;
  Vec2 probe;
  bool filled;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::array<double, 4>> TOUCH_PLATE{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};

std::vector<std::array<double, 4>> With(std::vector<std::array<double, 4>> more) {
  more.insert(more.end(), TOUCH_PLATE.begin(), TOUCH_PLATE.end());
  return more;
}

const TouchCase TOUCH_CASES[] = {
    // A square hole on its corner at the plate's edge, a leader to its top.
    {"HoleOnItsCornerWithALeaderStaysAHole",
     With({{5, 0, 7, 2}, {7, 2, 5, 4}, {5, 4, 3, 2}, {3, 2, 5, 0}, {0, 10, 5, 4}}), {5.2, 2.3}, false},
    {"AroundThatHoleIsFilled",
     With({{5, 0, 7, 2}, {7, 2, 5, 4}, {5, 4, 3, 2}, {3, 2, 5, 0}, {0, 10, 5, 4}}), {8, 1}, true},
    {"DiamondInASquareIsAHole",
     With({{5, 0, 10, 5}, {10, 5, 5, 10}, {5, 10, 0, 5}, {0, 5, 5, 0}}), {5.3, 4.6}, false},
    {"CornersAroundTheDiamondAreFilled",
     With({{5, 0, 10, 5}, {10, 5, 5, 10}, {5, 10, 0, 5}, {0, 5, 5, 0}}), {9, 1}, true},
    // The bottom side drawn on past the corner, where a leader ends too:
    // three ends meet there and the plate stays closed.
    {"CornerOnASideDrawnOnPastIt", With({{2, 0, 12, 0}, {10, 0, 5, 5}}), {1, 8}, true},
    // A line bent through another's end beside a square's corner resting on
    // it: the wedge between the lines meeting at (4, 6) is open there.
    {"WedgeOpenWhereACornerRestsOnALine",
     {{8, 10, 4, 6}, {11, 7, 4, 6}, {8, 8, 6, 8}, {6, 8, 6, 6}, {8, 8, 8, 6}, {8, 6, 6, 6},
      {5.999893933982822, 7.999893933982822, 14, 15}},
     {5.3, 6.7}, false},
    // The same with the square's other sides left out: one side ends on the
    // line, a T, and a stray line ends there too; the wedge is closed.
    {"WedgeClosedWhereAStrayLineEndsAtAT",
     {{8, 10, 4, 6}, {11, 7, 4, 6}, {8, 8, 6, 8}, {6, 8, 6, 6},
      {5.999893933982822, 7.999893933982822, 14, 15}},
     {5.3, 6.7}, true},
};

class TouchesJoinNothing : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchesJoinNothing, InFiguresOfLinesAlone) {
  EXPECT_EQ(FilledAt(GetParam().lines, GetParam().probe), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Figures, TouchesJoinNothing, ::testing::ValuesIn(TOUCH_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kanvo4::faces
