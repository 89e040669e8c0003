#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fill/TilesExactly.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

// The 2 by 2 square as two triangles: the reference area of most cases.
const std::vector<Triangle> SQUARE = {{{{0, 0}, {2, 0}, {2, 2}}}, {{{0, 0}, {2, 2}, {0, 2}}}};

struct TilingCase {
  std::string name;
  std::vector<Triangle> candidate;
  bool tiles;
};

class TilesExactlyTable : public ::testing::TestWithParam<TilingCase> {};

TEST_P(TilesExactlyTable, DecidesAgainstTheSquare) {
  EXPECT_EQ(TilesExactly(GetParam().candidate, SQUARE), GetParam().tiles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TilesExactlyTable,
    ::testing::Values(
        TilingCase{"SameTriangles", SQUARE, true},
        TilingCase{"OtherDiagonal", {{{{0, 0}, {2, 0}, {0, 2}}}, {{{2, 0}, {2, 2}, {0, 2}}}}, true},
        TilingCase{
            "ClockwiseAndRotated", {{{{2, 0}, {0, 0}, {0, 2}}}, {{{0, 2}, {2, 2}, {2, 0}}}}, true},
        TilingCase{"FanAroundTheCentre",
                   {{{{0, 0}, {2, 0}, {1, 1}}},
                    {{{2, 0}, {2, 2}, {1, 1}}},
                    {{{2, 2}, {0, 2}, {1, 1}}},
                    {{{0, 2}, {0, 0}, {1, 1}}}},
                   true},
        // The right half meets the left half's long side at its middle.
        TilingCase{"CornerOnAnotherSide",
                   {{{{0, 0}, {1, 0}, {1, 2}}},
                    {{{0, 0}, {1, 2}, {0, 2}}},
                    {{{1, 0}, {2, 0}, {1, 1}}},
                    {{{1, 1}, {2, 0}, {2, 2}}},
                    {{{1, 1}, {2, 2}, {1, 2}}}},
                   true},
        TilingCase{"TriangleOfNoAreaCoversNothing",
                   {SQUARE[0], SQUARE[1], {{{0, 0}, {1, 1}, {2, 2}}}},
                   true},
        TilingCase{"LeftOpen", {SQUARE[0]}, false},
        TilingCase{"CoveredTwice", {SQUARE[0], SQUARE[1], SQUARE[1]}, false},
        TilingCase{"OutsideToo", {SQUARE[0], SQUARE[1], {{{2, 0}, {3, 0}, {2, 2}}}}, false},
        // Same total area: the overlap makes up for the gap.
        TilingCase{
            "OverlapAndGap", {{{{0, 0}, {2, 0}, {2, 2}}}, {{{0, 0}, {2, 0}, {0, 2}}}}, false},
        // A corner a few grid cells off leaves a sliver open; one within its
        // cell is the same point.
        TilingCase{
            "CornerCellsOff", {{{{0, 0}, {2, 0}, {2, 2}}}, {{{0, 0}, {2, 2}, {0, 2.0003}}}}, false},
        TilingCase{"CornerWithinItsCell",
                   {{{{0, 0}, {2, 0}, {2, 2.00000001}}}, {{{0, 0}, {2, 1.99999999}, {0, 2}}}},
                   true}),
    test::CaseName());

TEST(TilesExactly, HoleLeftOpenInBoth) {
  // A 3 by 3 square with the middle square open, cut two different ways.
  const std::vector<Triangle> ring = {{{{0, 0}, {3, 0}, {2, 1}}}, {{{0, 0}, {2, 1}, {1, 1}}},
                                      {{{3, 0}, {3, 3}, {2, 2}}}, {{{3, 0}, {2, 2}, {2, 1}}},
                                      {{{3, 3}, {0, 3}, {1, 2}}}, {{{3, 3}, {1, 2}, {2, 2}}},
                                      {{{0, 3}, {0, 0}, {1, 1}}}, {{{0, 3}, {1, 1}, {1, 2}}}};
  const std::vector<Triangle> otherCut = {{{{0, 0}, {3, 0}, {1, 1}}}, {{{3, 0}, {2, 1}, {1, 1}}},
                                          {{{3, 0}, {3, 3}, {2, 1}}}, {{{3, 3}, {2, 2}, {2, 1}}},
                                          {{{3, 3}, {0, 3}, {2, 2}}}, {{{0, 3}, {1, 2}, {2, 2}}},
                                          {{{0, 3}, {0, 0}, {1, 2}}}, {{{0, 0}, {1, 1}, {1, 2}}}};
  EXPECT_TRUE(TilesExactly(otherCut, ring));
  std::vector<Triangle> filled = otherCut;
  filled.push_back({{{1, 1}, {2, 1}, {2, 2}}});
  EXPECT_FALSE(TilesExactly(filled, ring));
}

}  // namespace
}  // namespace kanvo4
