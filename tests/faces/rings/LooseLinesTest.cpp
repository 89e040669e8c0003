#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "faces/rings/LooseLines.h"

namespace kanvo4::faces::pinch {
namespace {

// One wall: the faces on its two sides and the curves along it.
struct LooseWall {
  std::int32_t left;
  std::int32_t right;
  std::vector<std::int32_t> curves;
  bool counts = true;
};

// Curves 0 and 1 are circles, 2 to 4 lines.
const std::vector<bool> kStraight = {false, false, true, true, true};

std::vector<bool> LooseOf(const std::vector<LooseWall>& given) {
  const std::vector<Vec2> vertices = {Vec2(0, 0), Vec2(1, 0)};
  std::vector<Wall> walls;
  std::vector<bool> counts;
  std::vector<WallCurves> curves;
  for (const LooseWall& w : given) {
    walls.push_back({w.left, w.right, 0, 1});
    counts.push_back(w.counts);
    WallCurves on;
    for (const std::int32_t curve : w.curves) on.Add(curve);
    curves.push_back(on);
  }
  const std::vector<std::size_t> aroundStart(3, 0);
  const std::vector<std::int32_t> around;
  const std::vector<std::int32_t> faceOf = {0, 1, 2, 2};  // faces 2 and 3 are one
  return LooseLines({vertices, walls, aroundStart, around}, counts, faceOf, curves, kStraight);
}

// A line is loose unless, somewhere it runs alone, it has different faces
// on its two sides; circles are never loose.
TEST(LooseLines, ALineIsLooseUnlessItPartsFacesWhereNoCurveRunsAlongIt) {
  const struct {
    const char* name;
    std::vector<LooseWall> walls;
    std::vector<bool> loose;
  } cases[] = {
      {"a side alone", {{0, 1, {2}}}, {false, false, false, true, true}},
      {"a tail: one face on both sides", {{1, 1, {2}}}, {false, false, true, true, true}},
      {"faces that are one", {{2, 3, {2}}}, {false, false, true, true, true}},
      {"along a circle only", {{0, 1, {0, 2}}}, {false, false, true, true, true}},
      // Lines that share walls tell nothing of the faces there: a side
      // drawn twice is one curve before it gets here.
      {"two lines along one another", {{0, 1, {2, 3}}}, {false, false, true, true, true}},
      {"two lines, one alone somewhere",
       {{0, 1, {0, 2, 3}}, {1, 2, {2}}},
       {false, false, false, true, true}},
      {"a wall that does not count", {{0, 1, {2}, false}}, {false, false, true, true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(LooseOf(c.walls), c.loose) << c.name;
}

TEST(LooseLines, LooseLinesLeaveTheWallsTheyRunAlong) {
  WallCurves both;
  both.Add(0);
  both.Add(2);
  WallCurves many;
  for (const std::int32_t curve : {0, 1, 2, 3, 4}) many.Add(curve);
  const std::vector<WallCurves> kept =
      WithoutLoose({both, many}, {false, false, true, false, false});
  EXPECT_EQ(kept[0].count, 1U);
  EXPECT_EQ(kept[0].curves[0], 0);
  EXPECT_TRUE(kept[1] == many) << "more curves than are known: all kept";
}

}  // namespace
}  // namespace kanvo4::faces::pinch
