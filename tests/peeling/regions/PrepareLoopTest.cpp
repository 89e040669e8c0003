#include <gtest/gtest.h>

#include "peeling/regions/PrepareRegions.h"
#include "peeling/regions/RegionEdges.h"
#include "support/Figure.h"

namespace kanvo4 {
namespace {

struct PrepareCase {
  const char* name;
  std::vector<Vec2> vertices;
  std::int32_t kind;
  const char* diagonals;
};

void PrintTo(const PrepareCase& c, std::ostream* os) { *os << c.name; }

const std::vector<Vec2> RECTANGLE = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
const std::vector<Vec2> L_HOLE = {{5, 5}, {15, 5}, {15, 15}, {10, 15}, {10, 10}, {5, 10}};

const PrepareCase PREPARE_CASES[] = {
    {"Triangle", {{0, 0}, {4, 0}, {0, 3}}, LOOP_PLAIN, ""},
    // The crossing diagonal (4,0)-(0,3) comes later and loses.
    {"ConvexQuadrilateral", RECTANGLE, LOOP_PLAIN, "(0,0)>(4,3)"},
    {"ConvexHexagonFansFromVertexZero",
     {{0, 0}, {4, 0}, {6, 3}, {4, 6}, {0, 6}, {-2, 3}},
     LOOP_PLAIN,
     "(0,0)>(6,3) (0,0)>(4,6) (0,0)>(0,6)"},
    // (2,1)-(1,2) crosses nothing but lies outside; (0,0)-(1,2) has its
    // midpoint at the height of two vertices, so its ray is moved up.
    {"LShapedHexagon",
     {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
     LOOP_PLAIN,
     "(0,0)>(2,1) (0,0)>(1,1) (0,0)>(1,2)"},
    // (0,0)-(4,0) runs along the two lower sides and goes.
    {"ThreeCollinearVertices",
     {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}},
     LOOP_PLAIN,
     "(0,0)>(4,3) (2,0)>(4,3)"},
    // (0,0), (2,0) and (4,0) lie on one line: the long diagonal passes
    // through (2,0) and goes, its two pieces stay.
    {"CollinearDiagonalsKeepTheShorterPieces",
     {{0, 0}, {1, -1}, {2, 0}, {3, -1}, {4, 0}, {2, 3}},
     LOOP_PLAIN,
     "(0,0)>(2,0) (2,0)>(4,0) (2,0)>(2,3)"},
    // A loop with holes is thinned only when its bridges are known.
    {"OuterLoopKeepsCrossingDiagonals", RECTANGLE, LOOP_OUTER, "(0,0)>(4,3) (0,3)>(4,0)"},
    // A hole keeps what lies outside it: the one diagonal of its pocket.
    {"HoleKeepsItsPocket", L_HOLE, LOOP_HOLE, "(5,10)>(10,15)"},
    {"ConvexHoleKeepsNothing", RECTANGLE, LOOP_HOLE, ""},
};

class PrepareLoopTable : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareLoopTable, KeepsTheDiagonalsOnTheFilledSide) {
  const PrepareCase& c = GetParam();
  Loop loop;
  loop.edges = test::Chain(c.vertices);
  loop.kind = c.kind;
  const std::vector<Edge> edges = loop.edges;
  PrepareLoop(loop);
  EXPECT_EQ(test::Describe(loop.diagonals), c.diagonals);
  EXPECT_EQ(test::Describe(loop.edges), test::Describe(edges));
  for (const Edge& diagonal : loop.diagonals) {
    EXPECT_EQ(diagonal.kind, EDGE_DIAGONAL);
    EXPECT_EQ(diagonal.arcIndex, NO_ARC);
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, PrepareLoopTable, ::testing::ValuesIn(PREPARE_CASES),
                         test::CaseName());

TEST(MakeDiagonals, PairsByFirstThenSecondVertexAndSkipsRepeatedPoints) {
  // The chain passes (2,1) twice: no candidate joins the two visits.
  const std::vector<Edge> boundary = test::Chain({{0, 0}, {2, 1}, {4, 0}, {4, 2}, {2, 1}, {0, 2}});
  std::vector<Edge> candidates;
  MakeDiagonals(boundary, candidates);
  EXPECT_EQ(test::Describe(candidates),
            "(0,0)>(4,0) (0,0)>(4,2) (0,0)>(2,1) (2,1)>(4,2) (0,2)>(2,1) (2,1)>(4,0) "
            "(0,2)>(4,0) (0,2)>(4,2)");
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates[0].mid.x, 2.0);
  EXPECT_EQ(candidates[0].length, 4.0);
}

TEST(MakeDiagonals, NoneForFewerThanFourEdges) {
  for (const auto& vertices : {std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}},
                               std::vector<Vec2>{{0, 0}, {1, 0}}, std::vector<Vec2>{}}) {
    std::vector<Edge> candidates;
    MakeDiagonals(test::Chain(vertices), candidates);
    EXPECT_TRUE(candidates.empty());
  }
}

}  // namespace
}  // namespace kanvo4
