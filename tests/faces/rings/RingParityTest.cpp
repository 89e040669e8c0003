#include "faces/rings/RingParity.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "faces/FaceFigure.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

using test::Closed;
using test::Lines;

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Lines Square(double x0, double y0, double x1, double y1) {
  return Closed({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Strictly inside the triangle, counter-clockwise.
bool Inside(const std::array<Vec2, 3>& t, const Vec2& p) {
  for (int k = 0; k < 3; ++k) {
    const Vec2& a = t[static_cast<std::size_t>(k)];
    const Vec2& b = t[static_cast<std::size_t>((k + 1) % 3)];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0) return false;
  }
  return true;
}

struct RingCase {
  const char* name;
  Lines lines;
  std::vector<Vec2> filled;
  std::vector<Vec2> empty;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

// The plate 0..10 with a hole 4..6 in its middle.
const Lines PLATE = Square(0, 0, 10, 10);
const Lines HOLE = Square(4, 4, 6, 6);
const Vec2 IN_PLATE{1, 1};
const Vec2 IN_HOLE{5, 5};
const Vec2 OUTSIDE{-1, -1};

const RingCase RING_CASES[] = {
    {"PlateWithHole", Join({PLATE, HOLE}), {IN_PLATE}, {IN_HOLE, OUTSIDE}},
    {"LeaderFromTheEdgeIntoTheHole", Join({PLATE, HOLE, {{0, 5, 4, 5}}}), {IN_PLATE}, {IN_HOLE}},
    {"LeaderFromOutsideIntoTheHole", Join({PLATE, HOLE, {{-3, 5, 4, 5}}}), {IN_PLATE}, {IN_HOLE}},
    {"LeaderInsideTheHole", Join({PLATE, HOLE, {{0, 5, 5, 5}}}), {IN_PLATE}, {IN_HOLE}},
    // A line on through plate and hole cuts both into rooms: all are filled.
    {"CentreLineThroughPlateAndHole", Join({PLATE, HOLE, {{-2, 5, 12, 5}}}),
     {IN_PLATE, {5, 4.5}, {5, 5.5}}, {OUTSIDE}},
    {"HoleOnItsCornerAtTheEdge",
     Join({PLATE, Closed({{5, 0}, {7, 2}, {5, 4}, {3, 2}})}), {IN_PLATE}, {{5, 2}}},
    {"HoleTouchingAnotherHole",
     Join({PLATE, Square(2, 2, 4, 4), Square(4, 4, 6, 6)}), {IN_PLATE}, {{3, 3}, {5, 5}}},
    {"IslandInHoleJoinedByALine",
     Join({PLATE, Square(2, 2, 8, 8), Square(4, 4, 6, 6), {{3, 5, 4, 5}}}),
     {IN_PLATE, IN_HOLE}, {{3, 3}}},
    // The outline runs round a square it touches at one corner, leaving it out.
    {"OutlineTouchingItself",
     Closed({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}, {3, 5}, {3, 8}, {5, 10}, {0, 10}}),
     {IN_PLATE}, {{4, 6}}},
    {"RoomsSharingAWall", Join({PLATE, {{5, 0, 5, 10}}}), {{2, 5}, {8, 5}}, {OUTSIDE}},
    {"OverlappingOutlines", Join({Square(0, 0, 6, 6), Square(4, 4, 10, 10)}),
     {{1, 1}, {5, 5}, {9, 9}}, {{1, 9}}},
    {"NestedOutlinesAlternate", Join({PLATE, Square(2, 2, 8, 8), HOLE}),
     {IN_PLATE, IN_HOLE}, {{3, 3}}},
    {"TailsAndStrayLines", Join({PLATE, {{10, 10, 12, 12}}, {{2, 2, 3, 3}}}), {IN_PLATE, {2.5, 2.6}},
     {{11, 11.5}}},
};

class RingParityCases : public testing::TestWithParam<RingCase> {};

TEST_P(RingParityCases, FillsByTheFacesOuterRings) {
  const RingCase& c = GetParam();
  const test::FaceFigure figure = test::MakeFaceFigure(c.lines);
  std::vector<Segment> segments;
  for (const Edge& e : figure.edges) {
    segments.push_back({e.start, e.end, static_cast<std::int32_t>(segments.size())});
  }
  const auto origins = static_cast<std::int32_t>(segments.size());
  const Subdivision plane = Subdivide(segments, origins, {}, 0.0001);
  const std::vector<bool> filled = FilledByRings(plane);
  // Off the diagonals, so that no probe lies on a triangle's side.
  const auto filledAt = [&](const Vec2& probe) {
    const Vec2 p(probe.x + 0.0123, probe.y + 0.0371);
    for (std::size_t k = 0; k < plane.triangles.size(); ++k) {
      if (Inside(plane.triangles[k], p)) {
        return static_cast<bool>(filled[static_cast<std::size_t>(plane.triangleFaces[k])]);
      }
    }
    return false;
  };
  for (const Vec2& p : c.filled) EXPECT_TRUE(filledAt(p)) << p.x << " " << p.y;
  for (const Vec2& p : c.empty) EXPECT_FALSE(filledAt(p)) << p.x << " " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Table, RingParityCases, testing::ValuesIn(RING_CASES), test::CaseName());

// A plane given by hand: the walls (face 1 on their left, face 0 on their
// right) in the order their ring runs, the walls around each vertex
// counter-clockwise. Gives the fill of face 1.
bool FilledBetween(const std::vector<Vec2>& vertices,
                   const std::vector<std::array<std::int32_t, 2>>& ends,
                   const std::vector<std::vector<std::int32_t>>& aroundEach) {
  std::vector<Wall> walls;
  for (const auto& [from, to] : ends) walls.push_back({1, 0, from, to});
  std::vector<std::size_t> aroundStart{0};
  std::vector<std::int32_t> around;
  for (const std::vector<std::int32_t>& list : aroundEach) {
    around.insert(around.end(), list.begin(), list.end());
    aroundStart.push_back(around.size());
  }
  const std::vector<bool> filled = FilledByRings({vertices, walls, aroundStart, around},
                                                 std::vector<bool>(walls.size(), true), {0, 1}, 2);
  EXPECT_FALSE(filled[0]);
  return filled[1];
}

// Touching curves parted up to their point of touch leave the face beside
// them a gap of no width up to there: its ring runs out to the point and
// back along the copies of one wall, and there, left of all, it turns in
// line. The square with such a spike is filled.
TEST(RingParity, ARingRunningOutAndBackToItsLeastCornerIsOuter) {
  // The spike from (0, 5) to (-2, 5) and back to a copy of (0, 5).
  const std::vector<Vec2> vertices{{0, 0}, {10, 0}, {10, 10}, {0, 10},
                                   {0, 5}, {-2, 5}, {0, 5}};
  EXPECT_TRUE(FilledBetween(vertices, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}},
                            {{0, 6}, {1, 0}, {2, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
}

}  // namespace
}  // namespace kanvo4::faces
