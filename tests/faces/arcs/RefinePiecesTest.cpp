/*
 * Cuts one of an arc's two pieces into four and checks that the parts take its place among arcs
 * and edges, and that the chord link handed in comes out equal to one computed afresh.
 */
#include "faces/arcs/RefinePieces.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "faces/FaceFigure.h"
#include "faces/arcs/ChordPieces.h"
#include "geometry/Codes.h"

namespace kanvo4 {
namespace {

TEST(RefinePieces, CutsAPieceInPlaceSharingItsEnds) {
  test::FaceFigure figure = test::MakeFaceFigure({{50, 50, 60, 60}}, {"ci 0 0 10 0 170 1 0"});
  ASSERT_EQ(figure.arcs.size(), 2u);
  // Copied before the cut, which rewrites figure.arcs; references would no longer show the old
  // pieces.
  const ArcRecord first = figure.arcs[0];
  const ArcRecord second = figure.arcs[1];
  std::vector<std::int32_t> pieceOf = faces::ChordPieces(figure.edges, figure.arcs);
  faces::RefinePieces(figure.edges, figure.arcs, pieceOf, {true, false}, 4);
  EXPECT_EQ(pieceOf, faces::ChordPieces(figure.edges, figure.arcs)) << "the chord link follows";

  // One piece of two becomes four, so 2 - 1 + 4 arcs; the line in front makes it 6 edges.
  ASSERT_EQ(figure.arcs.size(), 5u);
  ASSERT_EQ(figure.edges.size(), 6u);
  EXPECT_EQ(figure.edges[0].start, Vec2(50, 50)) << "the line keeps its place";
  EXPECT_EQ(figure.edges[0].arcIndex, NO_ARC);
  for (int k = 0; k < 4; ++k) {
    const ArcRecord& part = figure.arcs[static_cast<std::size_t>(k)];
    EXPECT_DOUBLE_EQ(part.sweep, first.sweep / 4);
    EXPECT_EQ(figure.edges[static_cast<std::size_t>(k) + 1].arcIndex, k);
    EXPECT_EQ(part.chord.arcIndex, k);
  }
  EXPECT_EQ(figure.arcs[0].startAngle, first.startAngle);
  EXPECT_EQ(figure.arcs[3].endAngle, first.endAngle);
  EXPECT_EQ(figure.arcs[1].startAngle, figure.arcs[0].endAngle) << "neighbours share an angle";
  // Chords are stored smaller end first; together they run from end to end.
  const Vec2 pieceEnds[] = {first.chord.start, first.chord.end};
  // The comparison is exact: among the eight ends of the four chords, each end of the old piece
  // turns up once, so an end recomputed a rounding off would lower the count.
  int shared = 0;
  for (const Vec2& end : pieceEnds) {
    for (int k = 0; k < 4; ++k) {
      const Edge& chord = figure.edges[static_cast<std::size_t>(k) + 1];
      shared += (chord.start == end) + (chord.end == end);
    }
  }
  EXPECT_EQ(shared, 2);
  EXPECT_EQ(figure.edges[5].arcIndex, 4) << "the next piece's index follows";
  EXPECT_EQ(figure.arcs[4].startAngle, second.startAngle);
}

}  // namespace
}  // namespace kanvo4
