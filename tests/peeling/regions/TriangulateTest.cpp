#include <gtest/gtest.h>

#include "io/OutputRecords.h"
#include "peeling/regions/Triangulate.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

// A working-list edge in the given direction, with the given use counter.
Edge Side(double x1, double y1, double x2, double y2, std::int32_t kind) {
  Edge edge(Vec2(x1, y1), Vec2(x2, y2), 0);
  edge.kind = kind;
  return edge;
}

std::vector<Edge> WithDiagonals(std::vector<Edge> edges, const std::vector<Edge>& diagonals) {
  edges.insert(edges.end(), diagonals.begin(), diagonals.end());
  return edges;
}

struct TriangulateCase {
  const char* name;
  std::vector<Edge> working;
  std::int32_t kind;
  std::vector<std::string> records;
};

void PrintTo(const TriangulateCase& c, std::ostream* os) { *os << c.name; }

const TriangulateCase TRIANGULATE_CASES[] = {
    {"TriangleInLoopOrder",
     test::Chain({{0, 0}, {4, 0}, {0, 3}}),
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 4.000000 0.000000 0.000000 3.000000\n"}},
    {"RectangleAndItsDiagonal",
     WithDiagonals(test::Chain({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), {Side(0, 0, 4, 3, 20)}),
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000\n",
      "sl 4.000000 3.000000 0.000000 3.000000 0.000000 0.000000\n"}},
    // Each step starts at the list's first edge; the diagonals are turned
    // around to run on from it.
    {"ConvexHexagonAndItsFan",
     WithDiagonals(test::Chain({{0, 0}, {4, 0}, {6, 3}, {4, 6}, {0, 6}, {-2, 3}}),
                   {Side(0, 0, 6, 3, 20), Side(0, 0, 4, 6, 20), Side(0, 0, 0, 6, 20)}),
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 4.000000 0.000000 6.000000 3.000000\n",
      "sl 6.000000 3.000000 4.000000 6.000000 0.000000 0.000000\n",
      "sl 4.000000 6.000000 0.000000 6.000000 0.000000 0.000000\n",
      "sl 0.000000 6.000000 -2.000000 3.000000 0.000000 0.000000\n"}},
    // Three boundary sides in an outer region are a hole, never a triangle.
    {"AllBoundaryTriangleOfAnOuterRegion", test::Chain({{0, 0}, {4, 0}, {0, 3}}), LOOP_OUTER, {}},
    {"SmallestPerimeterWins",
     {Side(0, 0, 2, 0, 11), Side(2, 0, 1, -3, 11), Side(1, -3, 0, 0, 11), Side(2, 0, 1, 1, 11),
      Side(1, 1, 0, 0, 11)},
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 2.000000 0.000000 1.000000 1.000000\n"}},
    {"EqualPerimetersTheLaterFoundWins",
     {Side(0, 0, 2, 0, 11), Side(2, 0, 1, 1, 11), Side(1, 1, 0, 0, 11), Side(2, 0, 1, -1, 11),
      Side(1, -1, 0, 0, 11)},
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 2.000000 0.000000 1.000000 -1.000000\n"}},
    // The first edge borders the small triangle, is still in the list and
    // must border the large one next; the small one's sides are diagonals
    // and stay too, but it is not emitted twice in a row.
    {"LastTriangleIsNotRepeated",
     {Side(0, 0, 2, 0, 20), Side(2, 0, 1, 1, 20), Side(1, 1, 0, 0, 20), Side(2, 0, 1, -3, 11),
      Side(1, -3, 0, 0, 11)},
     LOOP_PLAIN,
     {"sl 0.000000 0.000000 2.000000 0.000000 1.000000 1.000000\n",
      "sl 0.000000 0.000000 2.000000 0.000000 1.000000 -3.000000\n"}},
    // Sides that lead back somewhere else close nothing: the region ends.
    {"NoTriangleEndsTheRegion", test::Chain({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), LOOP_PLAIN, {}},
};

class TriangulateTable : public ::testing::TestWithParam<TriangulateCase> {};

TEST_P(TriangulateTable, PeelsTrianglesOffTheFirstEdge) {
  const TriangulateCase& c = GetParam();
  std::vector<Edge> working = c.working;
  FillOutput out;
  Triangulate(working, c.kind, out);
  EXPECT_EQ(out.records, c.records);
  ASSERT_EQ(out.triangles.size(), out.records.size());
  for (std::size_t k = 0; k < out.triangles.size(); ++k) {
    const Triangle& t = out.triangles[k];
    EXPECT_EQ(out.records[k], TriangleRecord(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y));
  }
}

INSTANTIATE_TEST_SUITE_P(Regions, TriangulateTable, ::testing::ValuesIn(TRIANGULATE_CASES),
                         test::CaseName());

TEST(Triangulate, UsedSidesLeaveTheListAndSearchingTurnsEdgesAround) {
  FillOutput out;
  std::vector<Edge> working =
      WithDiagonals(test::Chain({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), {Side(0, 0, 4, 3, 20)});
  Triangulate(working, LOOP_PLAIN, out);
  EXPECT_TRUE(working.empty());

  // No triangle closes; the search still leaves the diagonal turned around.
  working = {Side(0, 0, 4, 0, 11), Side(4, 0, 4, 3, 11), Side(0, 9, 4, 3, 20)};
  Triangulate(working, LOOP_PLAIN, out);
  EXPECT_EQ(out.records.size(), 2u);
  EXPECT_EQ(test::Describe(working), "(0,0)>(4,0) (4,0)>(4,3) (4,3)>(0,9)");
}

}  // namespace
}  // namespace kanvo4
