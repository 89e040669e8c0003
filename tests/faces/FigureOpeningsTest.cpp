#include "faces/FigureOpenings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "faces/FaceFigure.h"

namespace kanvo4 {
namespace {

using test::Lines;
using test::MakeFaceFigure;

std::vector<Opening> OpeningsOf(const Lines& lines, const std::vector<std::string>& circles = {}) {
  const test::FaceFigure figure = MakeFaceFigure(lines, circles);
  return FigureOpenings(figure.edges, figure.arcs);
}

// Arc ends come from the program's own trigonometry: within a millionth.
void ExpectGap(const Opening& opening, Vec2 at, double width) {
  EXPECT_TRUE(opening.gap);
  EXPECT_NEAR(opening.at.x, at.x, 1e-6);
  EXPECT_NEAR(opening.at.y, at.y, 1e-6);
  EXPECT_NEAR(opening.width, width, 1e-6);
}

void ExpectEnd(const Opening& opening, Vec2 at) {
  EXPECT_FALSE(opening.gap);
  EXPECT_EQ(opening.at.x, at.x);
  EXPECT_EQ(opening.at.y, at.y);
}

TEST(FigureOpenings, AlmostClosedSquareHasOneGap) {
  const auto openings = OpeningsOf({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.05}});
  ASSERT_EQ(openings.size(), 1u);
  ExpectGap(openings[0], {0, 0.025}, 0.05);
}

// The left arc stops 10 degrees short of the bottom line's end.
TEST(FigureOpenings, SlotWhoseArcStopsShortOfItsLine) {
  const auto openings = OpeningsOf({{0, 0, 20, 0}, {0, 10, 20, 10}},
                                   {"ci 20 5 5 270 90 1 0", "ci 0 5 5 90 260 1 0"});
  ASSERT_EQ(openings.size(), 1u);
  const double angle = 260.0 * DEG_TO_RAD;
  const Vec2 arcEnd(5.0 * std::cos(angle), 5.0 + 5.0 * std::sin(angle));
  ExpectGap(openings[0], {arcEnd.x / 2, arcEnd.y / 2}, std::hypot(arcEnd.x, arcEnd.y));
  EXPECT_NEAR(openings[0].width, 0.8716, 1e-4);
}

// Listed narrowest first, whatever their order in the file.
TEST(FigureOpenings, GapsComeNarrowestFirst) {
  const auto openings =
      OpeningsOf({{0.3, 0, 10, 0}, {10, 0, 10, 10}, {10, 10.05, 0, 10.05}, {0, 10.05, 0, 0}});
  ASSERT_EQ(openings.size(), 2u);
  ExpectGap(openings[0], {10, 10.025}, 0.05);
  ExpectGap(openings[1], {0.15, 0}, 0.3);
}

// Ends farther apart than a tenth of the figure are no gap, and a line's
// two ends never one: each end is listed alone, x first.
TEST(FigureOpenings, StrayLinesHaveOpenEndsOnly) {
  const auto openings = OpeningsOf({{0, 0, 100, 0}, {0, 50, 40, 50}, {70, 30, 70.05, 30}});
  ASSERT_EQ(openings.size(), 6u);
  ExpectEnd(openings[0], {0, 0});
  ExpectEnd(openings[1], {0, 50});
  ExpectEnd(openings[2], {40, 50});
  ExpectEnd(openings[3], {70, 30});
  ExpectEnd(openings[4], {70.05, 30});
  ExpectEnd(openings[5], {100, 0});
}

// An arc's ends may close a gap: a line across them would close an area.
TEST(FigureOpenings, OpenCircleHasAGapBetweenItsEnds) {
  const auto openings = OpeningsOf({}, {"ci 0 0 5 5 355 1 0"});
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_TRUE(openings[0].gap);
  EXPECT_NEAR(openings[0].at.y, 0.0, 1e-9);
  EXPECT_NEAR(openings[0].width, 10.0 * std::sin(5.0 * DEG_TO_RAD), 1e-6);
}

// A line ending on another, or on a crossing, is not open there.
TEST(FigureOpenings, EndsOnLinesAreNotOpen) {
  const auto openings = OpeningsOf({{0, 0, 10, 0}, {5, 0, 5, 5}, {2, -1, 8, 1}, {5, 5, 5.0, 5.5}});
  ASSERT_EQ(openings.size(), 5u);
  ExpectEnd(openings[0], {0, 0});
  ExpectEnd(openings[1], {2, -1});
  ExpectEnd(openings[2], {5, 5.5});
  ExpectEnd(openings[3], {8, 1});
  ExpectEnd(openings[4], {10, 0});
}

TEST(FigureOpenings, NoneForAFigureBeyondAnyDrawing) {
  EXPECT_TRUE(OpeningsOf({{0, 0, 1e300, 0}, {0, 5, 1, 5}}).empty());
  EXPECT_TRUE(OpeningsOf({{0, 0, std::numeric_limits<double>::infinity(), 0}}).empty());
  EXPECT_TRUE(OpeningsOf({}).empty());
}

}  // namespace
}  // namespace kanvo4
