#include <gtest/gtest.h>

#include "figure/ArcPieceRecord.h"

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

}  // namespace
}  // namespace kanvo4
