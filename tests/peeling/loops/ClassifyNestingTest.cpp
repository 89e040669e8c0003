#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

#include "peeling/loops/ClassifyNesting.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

// Each square is given lower side first, so that is its test edge.
test::Lines Square(double x0, double y0, double x1, double y1) {
  return {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
}

test::Lines Join(std::initializer_list<test::Lines> parts) {
  test::Lines all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

struct Nesting {
  std::int32_t kind;
  std::vector<std::int32_t> relatedLoops;
  bool operator==(const Nesting&) const = default;
};

void PrintTo(const Nesting& n, std::ostream* os) {
  *os << "kind " << n.kind << " related [";
  for (auto r : n.relatedLoops) *os << ' ' << r;
  *os << " ]";
}

struct NestingCase {
  const char* name;
  test::Lines lines;
  std::vector<Nesting> loops;
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

const test::Lines DIAMOND = {{5, 0, 10, 5}, {10, 5, 5, 10}, {5, 10, 0, 5}, {0, 5, 5, 0}};
// Far right of the drawing, a triangle whose horizontal side spans the
// x value that a parallel result compares like.
const test::Lines FAR_TRIANGLE = {
    {27000, 0, 28000, 0}, {28000, 0, 27500, -10}, {27500, -10, 27000, 0}};

const NestingCase NESTING_CASES[] = {
    {"SquareInSquare",
     Join({Square(0, 0, 10, 10), Square(1, 1, 2, 2)}),
     {{LOOP_OUTER, {1}}, {LOOP_HOLE, {0}}}},
    {"HoleListedFirst",
     Join({Square(1, 1, 2, 2), Square(0, 0, 10, 10)}),
     {{LOOP_HOLE, {1}}, {LOOP_OUTER, {0}}}},
    {"SideBySide",
     Join({Square(0, 0, 1, 1), Square(2, 0, 3, 1)}),
     {{LOOP_PLAIN, {}}, {LOOP_PLAIN, {}}}},
    // The ray first meets the corner (10, 5), is moved by (0.3, 0.1) and
    // then crosses the diamond once, near (0.1, 5.1).
    {"RayThroughDiamondCorner",
     Join({DIAMOND, Square(4, 5, 6, 6)}),
     {{LOOP_OUTER, {1}}, {LOOP_HOLE, {0}}}},
    // The first container in list order is linked, so C goes to A.
    {"ThreeNestedOuterFirst",
     Join({Square(0, 0, 30, 30), Square(5, 5, 25, 25), Square(10, 10, 20, 20)}),
     {{LOOP_OUTER, {1, 2}}, {LOOP_HOLE, {0}}, {LOOP_HOLE, {0}}}},
    // B is written a hole first and an outer loop when C is found in it.
    {"ThreeNestedMiddleFirst",
     Join({Square(5, 5, 25, 25), Square(0, 0, 30, 30), Square(10, 10, 20, 20)}),
     {{LOOP_OUTER, {1, 2}}, {LOOP_OUTER, {0}}, {LOOP_HOLE, {0}}}},
    // The corner (2, 1) of the right square touches the left square's side:
    // that crossing lies at the ray's own start and does not count, the far
    // side does.
    {"CornerTouchingASide",
     Join({Square(0, 0, 2, 2), Square(2, 1, 3, 2)}),
     {{LOOP_OUTER, {1}}, {LOOP_HOLE, {0}}}},
    // The parallel result counts as a crossing of the triangle's horizontal
    // side, which spans 27643.7232, so the far square is "inside".
    {"ParallelResultPastTheMarkerCoordinate",
     Join({FAR_TRIANGLE, Square(30000, 5, 30001, 6)}),
     {{LOOP_OUTER, {1}}, {LOOP_HOLE, {0}}}},
    // The square's first ray passes the corner (20, 5) of the triangle and
    // stays moved for the strip, which held its unmoved start but misses the
    // moved one; the big square is then the first container found.
    {"MovesCarryOverToTheNextLoop",
     Join({Square(5, 5, 6, 6),
           {{20, 5, 25, 0}, {25, 0, 25, 10}, {25, 10, 20, 5}},
           Square(0, 4, 5.2, 5.05),
           Square(-10, -10, 100, 100)}),
     {{LOOP_HOLE, {3}}, {LOOP_HOLE, {3}}, {LOOP_HOLE, {3}}, {LOOP_OUTER, {0, 1, 2}}}},
    // Both edges of the doubled line run along the move (0.3, 0.1), so their
    // rays meet the corner (30, 10) after every move; each pair is given up
    // after 10000 moves and the doubled line is not taken as inside.
    {"RayAlongTheMoveIsGivenUp",
     {{0, 0, 3, 1},
      {3, 1, 0, 0},
      {30, 10, 0, 50},
      {0, 50, -50, 0},
      {-50, 0, 0, -50},
      {0, -50, 30, 10}},
     {{LOOP_PLAIN, {}}, {LOOP_PLAIN, {}}}},
};

class ClassifyNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(ClassifyNestingTest, KindsAndLinks) {
  test::StagedFill figure;
  figure.SetPool(GetParam().lines);
  figure.ExtractAll();
  const std::vector<Loop> before = figure.loops;
  ClassifyNesting(figure.loops);
  std::vector<Nesting> found;
  for (std::size_t i = 0; i < figure.loops.size(); ++i) {
    const Loop& loop = figure.loops[i];
    found.push_back({loop.kind, loop.relatedLoops});
    EXPECT_EQ(test::Describe(loop.edges), test::Describe(before[i].edges)) << "edges untouched";
  }
  EXPECT_EQ(found, GetParam().loops);
}

INSTANTIATE_TEST_SUITE_P(Figures, ClassifyNestingTest, ::testing::ValuesIn(NESTING_CASES),
                         test::CaseName());

// The rays along the move are moved 10000 times each, tens of thousands of
// edge tests, where a plain figure needs a few.
TEST(ClassifyNestingWithin, GivesUpPastItsEdgeTests) {
  for (const auto& [lines, tests, classified] :
       {std::tuple{NESTING_CASES[0].lines, 100.0, true},
        std::tuple{NESTING_CASES[std::size(NESTING_CASES) - 1].lines, 1.0e4, false},
        std::tuple{NESTING_CASES[std::size(NESTING_CASES) - 1].lines, 1.0e6, true}}) {
    test::StagedFill figure;
    figure.SetPool(lines);
    figure.ExtractAll();
    EXPECT_EQ(ClassifyNesting(figure.loops, tests), classified) << tests;
  }
}

}  // namespace
}  // namespace kanvo4
