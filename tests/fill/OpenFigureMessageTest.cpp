/*
 * Compares the whole text built for a figure that encloses nothing: the fixed first line, then the
 * open places in the order given.
 */
#include "fill/OpenFigureMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace kanvo4 {
namespace {

Opening GapAt(double x, double y, double width) { return {Vec2(x, y), width, true}; }
Opening EndAt(double x, double y) { return {Vec2(x, y), 0.0, false}; }

TEST(OpenFigureMessage, ListsGapsWithTheDecimalsOfTheirWidth) {
  // The decimals of a place follow its gap's width: 0.8716 shows as 0.87, so -0.43579 becomes
  // -0.44, while 12.5 shows as 12 and 150.25 as 150. Open ends get up to four decimals, and
  // -0.00001 comes out as 0 without a minus sign.
  EXPECT_EQ(OpenFigureMessage({GapAt(0, 0.025, 0.05), GapAt(-0.43579, 0.03811, 0.8716),
                               GapAt(150.25, -3, 12.5), EndAt(3, 4.00006), EndAt(-0.00001, 7.25)}),
            "閉じた図形がないので、塗りつぶせません\n"
            "図形が開いている所：\n"
            "幅0.05のすき間 (0, 0.025)\n"
            "幅0.87のすき間 (-0.44, 0.04)\n"
            "幅12のすき間 (150, -3)\n"
            "開いた端 (3, 4.0001)\n"
            "開いた端 (0, 7.25)");
}

TEST(OpenFigureMessage, CountsThePlacesBeyondFive) {
  std::vector<Opening> openings;
  for (int k = 0; k < 7; ++k) openings.push_back(EndAt(k, 0));
  EXPECT_EQ(OpenFigureMessage(openings),
            "閉じた図形がないので、塗りつぶせません\n"
            "図形が開いている所：\n"
            "開いた端 (0, 0)\n開いた端 (1, 0)\n開いた端 (2, 0)\n開いた端 (3, 0)\n開いた端 (4, 0)\n"
            "ほかに2か所");
  // With exactly five left, all are listed and the line counting the rest must disappear.
  openings.pop_back();
  openings.pop_back();
  EXPECT_EQ(OpenFigureMessage(openings).find("ほかに"), std::string::npos);
}

// Lines that are no more than points, or beyond any drawing, have no place
// to show.
TEST(OpenFigureMessage, WithoutPlacesSaysOnlyThatNothingIsEnclosed) {
  EXPECT_EQ(OpenFigureMessage({}), "閉じた図形がないので、塗りつぶせません");
}

}  // namespace
}  // namespace kanvo4
