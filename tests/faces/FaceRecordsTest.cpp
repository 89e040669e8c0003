#include "faces/FaceRecords.h"

#include <gtest/gtest.h>

namespace kanvo4::faces {
namespace {

TEST(ArcPieceRecord, WritesTheFieldsOfTheLineEnginesRecord) {
  ArcRecord piece;
  piece.centre = Vec2(1.5, -2.0);
  piece.radius = 3.0;
  piece.axisRatio = 1.0;
  piece.tilt = 90.0;
  piece.startAngle = 180.0;
  piece.sweep = 45.0;
  EXPECT_EQ(ArcPieceRecord(piece, -1), "sc 1.500000 -2.000000 3.000000 1.000000 1.570796 3.141593 0.785398 -1\n");
  EXPECT_EQ(ArcPieceRecord(piece, 5), "sc 1.500000 -2.000000 3.000000 1.000000 1.570796 3.141593 0.785398 5\n");
}

TEST(SortTriangles, StartsEachAtItsSmallestCornerKeepingItsTurn) {
  std::vector<std::array<Vec2, 3>> triangles{
      {Vec2(5, 5), Vec2(6, 5), Vec2(5, 6)},
      {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)},
      {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)},
  };
  SortTriangles(triangles);
  std::string text;
  for (const auto& t : triangles) {
    text += TriangleRecordOf(t);
  }
  EXPECT_EQ(text,
            "sl 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000\n"
            "sl 0.000000 1.000000 1.000000 0.000000 1.000000 1.000000\n"
            "sl 5.000000 5.000000 6.000000 5.000000 5.000000 6.000000\n");
}

}  // namespace
}  // namespace kanvo4::faces
