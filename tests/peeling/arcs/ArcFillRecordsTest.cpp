/*
 * Checks the "sc" records that the curved pieces of a boundary add to a fill's output. The table
 * test hands EmitLoopArcs edge lists built by hand, so it covers only the choice and order of
 * records. The later tests run whole fills from circle and line input and read the result from
 * figure.records, where "sc" lines stand among the "sl" triangle lines. Expected text is compared
 * digit for digit, so a change in number format breaks these tests as surely as a change in
 * geometry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peeling/arcs/EmitLoopArcs.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

// The record of a quarter of the circle of radius 10 round the origin,
// given the start angle field and the fill code as printed.
std::string Quarter(const std::string& start, const std::string& fillCode = "5") {
  // The sweep is fixed at 1.570796, a quarter turn in radians, so this helper fits only circles
  // cut into four pieces.
  return "sc 0.000000 0.000000 10.000000 1.000000 0.000000 " + start + " 1.570796 " + fillCode +
         "\n";
}

// Indexed by piece number: piece k of the circle starts at k times 90 degrees, so 3 gives
// 4.712389, or 270 degrees.
const std::vector<std::string> kQuarterStarts = {"0.000000", "1.570796", "3.141593", "4.712389"};

std::vector<std::string> Records(const std::vector<std::string>& lines, const std::string& head) {
  std::vector<std::string> records;
  for (const std::string& line : lines) {
    if (line.starts_with(head)) records.push_back(line);
  }
  return records;
}

struct EmitCase {
  std::string name;
  std::vector<std::int32_t> edgeArcs;  // NO_ARC for a straight edge
  // Piece numbers whose records are expected, in output order; a piece may appear twice.
  std::vector<std::int32_t> emitted;
};

class EmitLoopArcsTable : public ::testing::TestWithParam<EmitCase> {};

TEST_P(EmitLoopArcsTable, OneRecordPerRunOfAPiece) {
  test::StagedFill figure;
  // SetPool already cuts the circle into its four pieces, so figure.arcs can be indexed with 0 to
  // 3 below.
  figure.SetPool({}, {"ci 0 0 10"});
  std::vector<Edge> edges;
  for (const std::int32_t k : GetParam().edgeArcs) {
    // A curved edge must be the piece's own chord, which carries the index that leads back to its
    // piece.
    edges.push_back(k == NO_ARC ? Edge(1, 2, 3, 4)
                                : figure.arcs.at(static_cast<std::size_t>(k)).chord);
  }
  EmitLoopArcs(edges, figure.arcs, figure.records);
  std::vector<std::string> expected;
  for (const std::int32_t k : GetParam().emitted) {
    expected.push_back(Quarter(kQuarterStarts.at(static_cast<std::size_t>(k))));
  }
  EXPECT_EQ(figure.records, expected);
}

// A run ends only when a different piece follows. In {0, NO_ARC, NO_ARC, 0} the straight edges
// leave it open and one record results, while in {0, 1, 0} piece 1 ends it and piece 0 is written
// again.
INSTANTIATE_TEST_SUITE_P(
    Loops, EmitLoopArcsTable,
    ::testing::Values(EmitCase{"StraightOnly", {NO_ARC, NO_ARC}, {}},
                      EmitCase{"TwoSegmentsOfOnePiece", {0, 0, 1, 1}, {0, 1}},
                      EmitCase{"PieceReturnsAfterAnother", {0, 1, 0}, {0, 1, 0}},
                      EmitCase{"StraightEdgesBetween", {0, NO_ARC, NO_ARC, 0}, {0}},
                      EmitCase{"LoopOrder", {3, 2, 1, 0}, {3, 2, 1, 0}}),
    test::CaseName());

TEST(ArcFillRecords, CircleAloneInChainOrderBeforeItsTriangles) {
  test::StagedFill figure;
  figure.Fill({}, {"ci 0 0 10"});
  const std::vector<std::string>& lines = figure.records;
  // Four arc records plus the two triangles that fill the square of chords.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{Quarter("0.000000"), Quarter("4.712389"), Quarter("3.141593"),
                                      Quarter("1.570796")}));
  EXPECT_EQ(Records(lines, "sl ").size(), 2u);
}

TEST(ArcFillRecords, FactorTwoGivesEightEighths) {
  test::StagedFill figure;
  // Must be set before Fill, which cuts the circle: eight pieces of 0.785398, or 45 degrees,
  // replace four of 90.
  figure.runArgument = "/W2";
  figure.Fill({}, {"ci 0 0 10"});
  const std::vector<std::string> arcs = Records(figure.records, "sc ");
  ASSERT_EQ(arcs.size(), 8u);
  EXPECT_EQ(arcs[0], "sc 0.000000 0.000000 10.000000 1.000000 0.000000 0.000000 0.785398 5\n");
  for (const std::string& record : arcs) {
    EXPECT_NE(record.find(" 0.785398 5\n"), std::string::npos) << record;
  }
}

// A hole's records come when its loop comes up in the list: after the
// surrounding loop's triangles when that loop was closed first.
TEST(ArcFillRecords, HoleRecordsFollowTheLoopOrder) {
  for (const bool circleFirst : {false, true}) {
    test::StagedFill figure;
    const test::Lines square = test::CentredSquare(20);
    figure.SetPool(circleFirst ? test::Lines{} : square, {"ci 0 0 10"});
    if (circleFirst) {
      // The sides go in by hand behind the chords, because SetPool puts lines ahead of circles and
      // the circle's loop would otherwise not close first.
      for (const auto& line : square) {
        figure.pool.push_back(test::LineEdge(line));
      }
    }
    figure.FillPool();
    const std::vector<std::string>& lines = figure.records;
    // The hole has eight tangent segments, so with the square's four corners there are 12
    // vertices; joining one hole gives 12 + 2 - 2 = 12 triangles, beside four arc records.
    ASSERT_EQ(lines.size(), 4u + 12u) << circleFirst;
    const std::size_t firstArc = circleFirst ? 0 : 12;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(firstArc),
                                       lines.begin() + static_cast<std::ptrdiff_t>(firstArc) + 4),
              (std::vector<std::string>{Quarter("0.000000", "-1"), Quarter("4.712389", "-1"),
                                        Quarter("3.141593", "-1"), Quarter("1.570796", "-1")}))
        << circleFirst;
  }
}

// Field 7 is the stored sweep, also where the end was reduced past 360.
TEST(ArcFillRecords, PieSliceAcrossZero) {
  test::StagedFill figure;
  figure.Fill({{0, 0, 5, -8.660254}, {0, 0, 8.660254, 5}}, {"ci 0 0 10 300 30 1 0"});
  EXPECT_EQ(Records(figure.records, "sc "),
            (std::vector<std::string>{
                "sc 0.000000 0.000000 10.000000 1.000000 0.000000 5.235988 0.785398 5\n",
                "sc 0.000000 0.000000 10.000000 1.000000 0.000000 6.021386 0.785398 5\n"}));
}

TEST(ArcFillRecords, ArcClosingNoLoopGivesNoRecord) {
  test::StagedFill figure;
  figure.Fill({}, {"ci 0 0 10 0 180 1 0"});
  // The pieces exist, so the empty output comes from the chain that never closes, not from an arc
  // that was not read.
  EXPECT_EQ(figure.arcs.size(), 3u);
  EXPECT_TRUE(figure.records.empty());
}

}  // namespace
}  // namespace kanvo4
