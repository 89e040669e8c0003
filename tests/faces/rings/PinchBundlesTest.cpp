#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "faces/rings/PinchBundles.h"

namespace kanvo4::faces::pinch {
namespace {

WallCurves CurvesOf(std::initializer_list<std::int32_t> curves) {
  WallCurves on;
  for (const std::int32_t curve : curves) on.Add(curve);
  return on;
}

// How a chain's curves part at one end: the walls going on, counter-clockwise,
// each with its curves, and the face after each.
Parting PartingOf(const std::vector<std::vector<std::int32_t>>& walls,
                  const std::vector<std::int32_t>& faces = {}) {
  Parting parting;
  for (std::size_t k = 0; k < walls.size(); ++k) {
    WallCurves on;
    for (const std::int32_t curve : walls[k]) on.Add(curve);
    parting.curves.push_back(on);
    parting.walls.push_back(static_cast<std::int32_t>(k));
    parting.faces.push_back(faces.empty() ? static_cast<std::int32_t>(k) : faces[k]);
  }
  return parting;
}

std::vector<std::vector<std::int32_t>> CurvesOfBundles(const std::vector<Bundle>& bundles) {
  std::vector<std::vector<std::int32_t>> curves;
  for (const Bundle& bundle : bundles) {
    curves.emplace_back(
        bundle.curves.curves.begin(),
        bundle.curves.curves.begin() + static_cast<std::ptrdiff_t>(bundle.curves.count));
  }
  return curves;
}

// Leaving the start, curves go on from the walk's left to its right;
// arriving at the end, from its right to its left. So curves that stay
// side by side come in reverse order at the end.
struct BundleCase {
  const char* name;
  std::vector<std::vector<std::int32_t>> start;
  std::vector<std::vector<std::int32_t>> end;
  std::vector<std::vector<std::int32_t>> bundles;
  std::vector<std::vector<std::int32_t>> split;
};

TEST(PinchBundles, CurvesPartingTogetherAtBothEndsAreOneBundle) {
  const BundleCase cases[] = {
      {"two curves side by side", {{1}, {2}}, {{2}, {1}}, {{1}, {2}}, {{1}, {2}}},
      {"two crossing along the chain", {{1}, {2}}, {{1}, {2}}, {{1, 2}}, {}},
      {"together at the start, apart at the end", {{1, 2}}, {{2}, {1}}, {{1, 2}}, {{1}, {2}}},
      {"a pair beside a third", {{1}, {2, 3}}, {{2, 3}, {1}}, {{1}, {2, 3}}, {{1}, {2, 3}}},
      {"three, the pair apart at the end",
       {{1}, {2, 3}},
       {{3}, {2}, {1}},
       {{1}, {2, 3}},
       {{1}, {2}, {3}}},
  };
  for (const BundleCase& c : cases) {
    const Parting start = PartingOf(c.start);
    const Parting end = PartingOf(c.end);
    EXPECT_EQ(CurvesOfBundles(BundlesOf(start, end)), c.bundles) << c.name;
    EXPECT_EQ(CurvesOfBundles(SplitBundlesOf(start, end)), c.split) << c.name;
  }
}

// Split bundles that go on along one wall at one end share their twin of it.
TEST(PinchBundles, SplitBundlesShareTheWallTheyGoOnAlongTogether) {
  const std::vector<Bundle> split = SplitBundlesOf(PartingOf({{1, 2}}), PartingOf({{2}, {1}}));
  ASSERT_EQ(split.size(), 2U);
  EXPECT_TRUE(split[0].shareStart);
  EXPECT_FALSE(split[0].shareEnd);
}

TEST(PinchBundles, ALineAloneAtTheFirstWallOfBothEndsCrossesTheChain) {
  const std::vector<bool> straight = {false, false, false, true};
  const WallCurves along = CurvesOf({1, 2, 3});
  EXPECT_EQ(CrossingLine(PartingOf({{3}, {1}, {2}}), PartingOf({{3}, {2}, {1}}), straight, along),
            3);
  EXPECT_EQ(CrossingLine(PartingOf({{1}, {2}, {3}}), PartingOf({{2}, {1}, {3}}), straight, along),
            3)
      << "the last wall at both ends";
  EXPECT_EQ(CrossingLine(PartingOf({{3}, {1}, {2}}), PartingOf({{2}, {1}, {3}}), straight, along),
            NO_CURVE)
      << "on one side at both ends: it parts, it does not cross";
  EXPECT_EQ(CrossingLine(PartingOf({{2}, {1}, {3}}), PartingOf({{2}, {3}, {1}}), straight, along),
            NO_CURVE)
      << "a curve is no line";
  EXPECT_EQ(CrossingLine(PartingOf({{3}, {1}}), PartingOf({{3}, {1}}), straight, CurvesOf({1, 3})),
            NO_CURVE)
      << "two curves are opened, not crossed";
}

// Between two bundles, the face after the one at the start and the face
// after the other at the end: where nothing else meets the chain, the
// curves only touch along it and stay apart whatever faces lie between;
// where something does (a line through the point of touch), different
// faces there mean it joins them, and they share one copy.
TEST(PinchBundles, NeighboursTouchingAlongTheChainStayApartUnlessSomethingMeetsIt) {
  const Parting start = PartingOf({{1}, {2}}, {10, 11});
  const Parting end = PartingOf({{2}, {1}}, {20, 21});
  const std::vector<Bundle> bundles = BundlesOf(start, end);
  ASSERT_EQ(bundles.size(), 2U);
  std::vector<std::int32_t> faceOf(22, 0);
  for (std::int32_t f = 0; f < 22; ++f) faceOf[static_cast<std::size_t>(f)] = f;
  faceOf[20] = 10;
  EXPECT_EQ(ApartAlong(start, end, bundles, faceOf, true).size(), 2U) << "one face between them";
  faceOf[20] = 20;
  EXPECT_EQ(ApartAlong(start, end, bundles, faceOf, false).size(), 2U) << "a touch joins nothing";
  EXPECT_EQ(ApartAlong(start, end, bundles, faceOf, true).size(), 1U) << "met there: one copy";
}

}  // namespace
}  // namespace kanvo4::faces::pinch
