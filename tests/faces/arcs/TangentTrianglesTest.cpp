#include "faces/arcs/TangentTriangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "faces/arcs/ChordPieces.h"
#include "faces/arcs/TangentApex.h"
#include "figure/ArcPieces.h"
#include "geometry/Figure.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

constexpr double TANGENT_JOIN_DISTANCE = 0.0001;

struct TangentCase {
  const char* name;
  std::vector<std::string> circles;  // "ci" lines, each in quarters
  std::vector<std::array<double, 4>> lines;
  // Pieces laid without their tangents (a flat piece has none).
  std::vector<std::size_t> withoutTangents;
  // Per piece: T where it has its triangle, - where it has none.
  const char* triangles;
};

void PrintTo(const TangentCase& c, std::ostream* os) { *os << c.name; }

// "ci 0 0 10" in quarters: the first piece's chord runs from (10, 0) to
// (0, 10), its tangents up to (10, 10) and across to (0, 10).
const TangentCase TANGENT_CASES[] = {
    {"ALoneCircle", {"ci 0 0 10"}, {}, {}, "TTTT"},
    {"APieceWithoutTangents", {"ci 0 0 10"}, {}, {2}, "TT-T"},
    {"ALineCrossingATangentOutsideTheArc", {"ci 0 0 10"}, {{5, 9.9, 20, 9.9}}, {}, "-TTT"},
    {"ALineEndingOnATangent", {"ci 0 0 10"}, {{5, 15, 5, 10}}, {}, "-TTT"},
    {"ALineEndingOnAChord", {"ci 0 0 10"}, {{5, 5, 3, 3}}, {}, "-TTT"},
    {"AnIslandBetweenArcAndTangents",
     {"ci 0 0 10"},
     {{9, 9, 9.5, 9}, {9.5, 9, 9, 9.5}, {9, 9.5, 9, 9}},
     {},
     "-TTT"},
    {"ALineAlongAChord", {"ci 0 0 10"}, {{10, 0, 0, 10}}, {}, "-TTT"},
    // Pieces stacked exactly on one another share their chord's wall.
    {"ACircleDrawnTwice", {"ci 0 0 10", "ci 0 0 10"}, {}, {}, "TTTTTTTT"},
    // Another circle's piece on the same chord is something else on it:
    // the circle about (10, 10) has its third piece there.
    {"AnotherCirclesPieceOnTheSameChord", {"ci 0 0 10", "ci 10 10 10"}, {}, {}, "-TTTTT-T"},
};

// Ends closer than the joining distance are one corner of the plane.
bool SamePoint(const Vec2& a, const Vec2& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy < TANGENT_JOIN_DISTANCE * TANGENT_JOIN_DISTANCE;
}

class TangentTrianglesCases : public testing::TestWithParam<TangentCase> {};

// The plane is cut as the fill cuts it (by Subdivide, the stage below):
// each line and chord an origin, each piece's two tangents one more.
TEST_P(TangentTrianglesCases, FindTheTriangleBetweenChordAndTangents) {
  const TangentCase& c = GetParam();
  Figure figure;
  for (const auto& line : c.lines) figure.edges.emplace_back(line[0], line[1], line[2], line[3]);
  for (const std::string& circle : c.circles) {
    ParseCircleRecord(circle, SubdivisionFactor(""), figure);
  }
  const std::vector<Edge>& edges = figure.edges;
  const std::vector<ArcRecord>& arcs = figure.arcs;
  std::vector<std::int32_t> chordPiece = ChordPieces(edges, arcs);
  std::vector<PieceOrigins> pieces(arcs.size());
  std::vector<std::optional<Vec2>> apexes(arcs.size());
  std::vector<Segment> segments;
  std::vector<bool> curved;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    segments.push_back({Plain(edges[k].start), Plain(edges[k].end), static_cast<std::int32_t>(k)});
    curved.push_back(chordPiece[k] != NO_PIECE);
  }
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (chordPiece[k] == NO_PIECE) continue;
    const auto p = static_cast<std::size_t>(chordPiece[k]);
    pieces[p].chord = static_cast<std::int32_t>(k);
    const bool without = std::find(c.withoutTangents.begin(), c.withoutTangents.end(), p) !=
                         c.withoutTangents.end();
    const std::optional<Vec2> apex = TangentApex(arcs[p]);
    if (without || !apex) continue;
    apexes[p] = Plain(*apex);
    const auto origin = static_cast<std::int32_t>(curved.size());
    pieces[p].tangents = origin;
    curved.push_back(true);
    chordPiece.push_back(NO_PIECE);
    segments.push_back({segments[k].from, *apexes[p], origin});
    segments.push_back({*apexes[p], segments[k].to, origin});
  }
  const auto origins = static_cast<std::int32_t>(curved.size());
  const Subdivision plane = Subdivide(segments, origins, std::vector<bool>(curved.size(), true),
                                      TANGENT_JOIN_DISTANCE, curved);
  const std::vector<std::int32_t> triangles =
      TangentTriangles(plane, OriginsOfWalls(plane), pieces, chordPiece, arcs);

  ASSERT_EQ(triangles.size(), arcs.size());
  std::string found;
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    found += triangles[p] == NO_TRIANGLE ? '-' : 'T';
    if (triangles[p] == NO_TRIANGLE) continue;
    ASSERT_LT(static_cast<std::size_t>(triangles[p]), plane.triangles.size());
    const std::array<Vec2, 3>& t = plane.triangles[static_cast<std::size_t>(triangles[p])];
    const Edge& chord = edges[static_cast<std::size_t>(pieces[p].chord)];
    for (const Vec2& corner : {Plain(chord.start), Plain(chord.end), *apexes[p]}) {
      EXPECT_TRUE(SamePoint(t[0], corner) || SamePoint(t[1], corner) || SamePoint(t[2], corner))
          << "piece " << p << " lacks corner " << corner.x << " " << corner.y;
    }
  }
  EXPECT_EQ(found, c.triangles);
}

INSTANTIATE_TEST_SUITE_P(Table, TangentTrianglesCases, testing::ValuesIn(TANGENT_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
