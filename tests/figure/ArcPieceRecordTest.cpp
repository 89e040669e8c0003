/*
 * Compares whole "sc" lines as text, once for a piece filled in by hand and once for the second
 * piece cut from a "ci" line.
 */
#include <gtest/gtest.h>

#include "figure/ArcPieceRecord.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

TEST(ArcPieceRecord, WritesAnglesInRadiansAndTheFillCode) {
  ArcRecord piece;
  piece.centre = Vec2(1.5, -2.0);
  piece.radius = 3.0;
  piece.axisRatio = 1.0;
  piece.tilt = 90.0;
  piece.startAngle = 180.0;
  piece.sweep = 45.0;
  piece.fillCode = ARC_FILL_TANGENTS;
  EXPECT_EQ(ArcPieceRecord(piece),
            "sc 1.500000 -2.000000 3.000000 1.000000 1.570796 3.141593 0.785398 -1\n");
  piece.fillCode = ARC_FILL_SEGMENT;
  EXPECT_EQ(ArcPieceRecord(piece),
            "sc 1.500000 -2.000000 3.000000 1.000000 1.570796 3.141593 0.785398 5\n");
}

// An ellipse's record carries its ratio and tilt, its start apart from the tilt.
TEST(ArcPieceRecord, WritesAnEllipsesRatioAndTiltApart) {
  test::StagedFill figure;
  figure.SetPool({}, {"ci 1 2 10 0 90 0.5 30"});
  ASSERT_EQ(figure.arcs.size(), 2u);
  // The 90 degrees are cut in two, so arcs[1] starts at 45 (0.785398), not at 75 with the tilt of
  // 30 added; the tilt (0.523599) stands in its own column.
  EXPECT_EQ(ArcPieceRecord(figure.arcs[1]),
            "sc 1.000000 2.000000 10.000000 0.500000 0.523599 0.785398 0.785398 5\n");
}

}  // namespace
}  // namespace kanvo4
