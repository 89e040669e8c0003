/*
 * Fills whole figures and checks the resulting triangles by their geometry instead of against an
 * exact list of records. The outline and holes of a case go as one flat list of lines into a
 * staged fill, whose text records are then parsed back into triangles. These must match the
 * expected count, have their centres inside the outline and outside the holes, not overlap in
 * pairs, and add up to the region's area. The helpers work this out from the coordinates alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "geometry/Triangle.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

using Polygon = std::vector<Vec2>;

struct RegionCase {
  const char* name;
  Polygon outer;
  std::vector<Polygon> holes;
  // Corners of all loops, plus two per hole, minus two: TwoHoles has 4 + 4 + 4 corners and 2
  // holes, so 12 + 4 - 2 = 14.
  std::size_t triangles;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

// Shoelace sum, positive for counter-clockwise corners: SQUARE20 adds 0 + 400 + 400 + 0 = 800,
// halved to 400. An empty polygon gives 0.
double SignedArea(const Polygon& polygon) {
  double twice = 0.0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Vec2& a = polygon[k];
    const Vec2& b = polygon[(k + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

double Area(const Polygon& polygon) { return std::abs(SignedArea(polygon)); }

// Even-odd test of a point that lies on no side.
bool Inside(const Polygon& polygon, const Vec2& p) {
  bool inside = false;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Vec2& a = polygon[k];
    const Vec2& b = polygon[(k + 1) % polygon.size()];
    // The first condition holds only when one end is above p and the other is not, so level sides
    // never reach the division by b.y - a.y, and a corner at p's height is not counted twice where
    // the outline passes through it.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

Triangle ParseTriangle(std::string_view record) {
  EXPECT_TRUE(record.starts_with("sl ")) << record;
  std::array<double, 6> v{};
  const char* p = record.data() + 3;
  const char* end = record.data() + record.size();
  for (double& value : v) {
    const auto result = std::from_chars(p, end, value);
    EXPECT_EQ(result.ec, std::errc()) << record;
    // from_chars accepts no leading blank, so the single separator after each number has to be
    // stepped over here.
    p = result.ptr + 1;
  }
  return {Vec2(v[0], v[1]), Vec2(v[2], v[3]), Vec2(v[4], v[5])};
}

// Separating-axis test on the triangles' sides: true when their interiors meet.
bool Overlap(const Triangle& a, const Triangle& b) {
  for (const Triangle* t : {&a, &b}) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec2 side = (*t)[(k + 1) % 3] - (*t)[k];
      const Vec2 normal(-side.y, side.x);
      auto project = [&](const Triangle& u) {
        std::array<double, 3> d{};
        for (std::size_t m = 0; m < 3; ++m) d[m] = u[m].x * normal.x + u[m].y * normal.y;
        return std::make_pair(*std::min_element(d.begin(), d.end()),
                              *std::max_element(d.begin(), d.end()));
      };
      const auto [minA, maxA] = project(a);
      const auto [minB, maxB] = project(b);
      // Touching counts as apart, so neighbours that share a side pass: for (0,0) (4,0) (4,3) and
      // (4,3) (0,3) (0,0) the shared side gives the ranges 0..12 and -12..0.
      if (maxA <= minB + 1e-9 || maxB <= minA + 1e-9) {
        return false;
      }
    }
  }
  return true;
}

const Polygon SQUARE20 = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};

const RegionCase REGION_CASES[] = {
    {"ConvexOctagon", {{2, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {2, 8}, {0, 6}, {0, 2}}, {}, 6},
    {"UShape", {{0, 0}, {9, 0}, {9, 7}, {6, 7}, {6, 3}, {3, 3}, {3, 7}, {0, 7}}, {}, 6},
    {"Comb", {{0, 0}, {10, 0}, {10, 6}, {8, 3}, {6, 6}, {4, 3}, {2, 6}, {0, 6}}, {}, 6},
    {"Star",
     {{0, 3}, {3, 3}, {4, 6}, {5, 3}, {8, 3}, {5.5, 1}, {6.5, -2}, {4, 0}, {1.5, -2}, {2.5, 1}},
     {},
     8},
    {"SquareHole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, 8},
    {"LShapedHole", SQUARE20, {{{5, 5}, {15, 5}, {15, 15}, {10, 15}, {10, 10}, {5, 10}}}, 10},
    {"TriangularHole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{{3, 3}, {7, 3}, {5, 7}}}, 7},
    {"TwoHoles",
     {{0, 0}, {30, 0}, {30, 10}, {0, 10}},
     {{{5, 3}, {9, 3}, {9, 7}, {5, 7}}, {{20, 3}, {24, 3}, {24, 7}, {20, 7}}},
     14},
    // Bridges from the upper arm to the hole in the lower arm leave the plate.
    {"LShapedPlateWithHole",
     {{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 20}, {0, 20}},
     {{{10, 2}, {14, 2}, {14, 5}, {10, 5}}},
     10},
    {"ThreeHolesInARow",
     {{0, 0}, {40, 0}, {40, 10}, {0, 10}},
     {{{5, 3}, {9, 3}, {9, 7}, {5, 7}},
      {{17, 3}, {21, 3}, {21, 7}, {17, 7}},
      {{29, 3}, {33, 3}, {33, 7}, {29, 7}}},
     20},
    // The middle hole reaches into the pocket of the first one.
    {"HoleInAPocket",
     {{0, 0}, {30, 0}, {30, 20}, {0, 20}},
     {{{3, 3}, {15, 3}, {15, 17}, {3, 17}, {3, 13}, {11, 13}, {11, 7}, {3, 7}},
      {{6, 9}, {8, 9}, {8, 11}, {6, 11}}},
     18},
};

class FillProperty : public ::testing::TestWithParam<RegionCase> {};

TEST_P(FillProperty, TrianglesTileTheRegionWithoutOverlap) {
  const RegionCase& c = GetParam();
  test::Lines lines = test::PolygonLines(c.outer);
  double area = Area(c.outer);
  for (const Polygon& hole : c.holes) {
    const test::Lines holeLines = test::PolygonLines(hole);
    lines.insert(lines.end(), holeLines.begin(), holeLines.end());
    // Area drops the sign, so a hole may be listed in either direction. SquareHole leaves 100 - 4
    // = 96.
    area -= Area(hole);
  }
  test::StagedFill figure;
  figure.Fill(lines);

  std::vector<Triangle> triangles;
  for (const std::string& record : figure.records) {
    triangles.push_back(ParseTriangle(record));
  }
  EXPECT_EQ(triangles.size(), c.triangles);
  double sum = 0.0;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const Triangle& t = triangles[i];
    sum += Area({t[0], t[1], t[2]});
    // The mean of the corners lies strictly within a triangle that is not flat, away from any side
    // it shares with the region, as Inside requires.
    const Vec2 centre((t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0);
    EXPECT_TRUE(Inside(c.outer, centre)) << "triangle " << i;
    for (const Polygon& hole : c.holes) {
      EXPECT_FALSE(Inside(hole, centre)) << "triangle " << i;
    }
    for (std::size_t j = i + 1; j < triangles.size(); ++j) {
      EXPECT_FALSE(Overlap(t, triangles[j])) << "triangles " << i << " and " << j;
    }
  }
  // An overlap as large as a gap would leave this sum right, which is why the pairs are compared
  // as well.
  EXPECT_NEAR(sum, area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Figures, FillProperty, ::testing::ValuesIn(REGION_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4
