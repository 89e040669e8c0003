#include "fill/JoinedPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <optional>
#include <vector>

#include "faces/arcs/TangentApex.h"
#include "figure/ArcPieces.h"
#include "fill/TilesExactly.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

// A piece of the circle of radius 10 round the origin, from `start` to
// `end` degrees, with a fill code.
ArcRecord Piece(double start, double end, std::int32_t code) {
  ArcRecord piece;
  piece.centre = Vec2(0, 0);
  piece.radius = 10.0;
  piece.startAngle = start;
  piece.endAngle = end;
  piece.sweep = end - start;
  piece.fillCode = code;
  Figure made;
  AddArcPiece(piece, made);
  return made.arcs.front();
}

struct JoinCase {
  const char* name;
  std::vector<ArcRecord> coarse;
  std::vector<ArcRecord> fine;
  bool joins;
  std::size_t toCoarse;
  std::size_t toFine;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

const JoinCase JOIN_CASES[] = {
    {"TheSamePieces", {Piece(0, 90, 5)}, {Piece(0, 90, 5)}, true, 0, 0},
    // The fan between the quarter's chord and its halves' chords.
    {"SegmentInHalves", {Piece(0, 90, 5)}, {Piece(0, 45, 5), Piece(45, 90, 5)}, true, 1, 0},
    {"SegmentInThirds", {Piece(0, 90, 5)}, {Piece(0, 30, 5), Piece(30, 60, 5), Piece(60, 90, 5)},
     true, 2, 0},
    // The quarter's tangent triangle against the halves' and the fan.
    {"CornerInHalves", {Piece(0, 90, -1)}, {Piece(0, 45, -1), Piece(45, 90, -1)}, true, 1, 3},
    {"CodesDiffer", {Piece(0, 90, 5)}, {Piece(0, 45, 5), Piece(45, 90, -1)}, false, 0, 0},
    {"APartMissing", {Piece(0, 90, 5)}, {Piece(0, 45, 5)}, false, 0, 0},
    {"AFinePieceLeftOver", {Piece(0, 90, 5)}, {Piece(0, 45, 5), Piece(45, 90, 5), Piece(90, 180, 5)},
     false, 0, 0},
    {"AGapBetweenParts", {Piece(0, 90, 5)}, {Piece(0, 40, 5), Piece(45, 90, 5)}, false, 0, 0},
    {"PiecesOfNoSweepLeftOut", {Piece(0, 90, 5), Piece(30, 30, 5)}, {Piece(0, 90, 5)}, true, 0, 0},
};

class JoinedPiecesTable : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinedPiecesTable, AddsTheAreasBetweenCuts) {
  const JoinCase& c = GetParam();
  const std::optional<PieceCuts> cuts = JoinedPieces(c.coarse, c.fine);
  ASSERT_EQ(cuts.has_value(), c.joins);
  if (!cuts) return;
  EXPECT_EQ(cuts->toCoarse.size(), c.toCoarse);
  EXPECT_EQ(cuts->toFine.size(), c.toFine);
}

INSTANTIATE_TEST_SUITE_P(Table, JoinedPiecesTable, ::testing::ValuesIn(JOIN_CASES),
                         test::CaseName());

// The quarter's tangent triangle is the fan, the halves' tangent triangles
// and the triangle between the three apexes, which the fine fill's own
// triangles cover: with it the two sides tile the same area.
TEST(JoinedPieces, CornerCutsTileTheQuarterTangentTriangle) {
  const ArcRecord quarter = Piece(0, 90, -1);
  const ArcRecord first = Piece(0, 45, -1);
  const ArcRecord second = Piece(45, 90, -1);
  const std::optional<PieceCuts> cuts = JoinedPieces({quarter}, {first, second});
  ASSERT_TRUE(cuts.has_value());
  std::vector<Triangle> fine = cuts->toFine;
  fine.push_back(Triangle{*faces::TangentApex(first), *faces::TangentApex(quarter),
                          *faces::TangentApex(second)});
  EXPECT_TRUE(TilesExactly(cuts->toCoarse, fine));
  EXPECT_FALSE(TilesExactly(cuts->toCoarse, cuts->toFine));
}

}  // namespace
}  // namespace kanvo4
