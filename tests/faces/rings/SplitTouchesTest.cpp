#include "faces/rings/SplitTouches.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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
  for (const WallCurves& on : curves) around.push_back({&on, false});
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

// A plate's corner where its bottom side, drawn again on past the corner
// as one line with it, ends, and a leader ends too: the bottom side's end
// is an end, three ends meet and all join. Were the side's end not one,
// the corner and the leader would rest on the line and pass it.
TEST(TouchGroups, ALineEndingAlongALongerOneIsAnEnd) {
  WallCurves bottom;
  bottom.Add(0);
  WallCurves leader;
  leader.Add(5);
  WallCurves side;
  side.Add(6);
  const std::vector<WallAtVertex> ending{{&bottom, false}, {&leader, false}, {&side, false}, {&bottom, true}};
  EXPECT_EQ(TouchGroups(ending), (std::vector<std::size_t>{0, 0, 0, 0}));
  const std::vector<WallAtVertex> passing{{&bottom, false}, {&leader, false}, {&side, false}, {&bottom, false}};
  EXPECT_EQ(TouchGroups(passing), (std::vector<std::size_t>{0, 1, 1, 0}));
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

}  // namespace
}  // namespace kanvo4::faces
