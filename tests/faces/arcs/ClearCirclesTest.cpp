#include "faces/arcs/ClearCircles.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "faces/arcs/ChordPieces.h"
#include "faces/arcs/TangentApex.h"
#include "figure/ArcPieces.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

struct ClearCase {
  const char* name;
  std::vector<std::string> circles;  // "ci" lines in the order written
  std::vector<std::array<double, 4>> lines;
  const char* argument;
  // Per "ci" line: its circle is not clear (-), clear and hollow (h), or
  // clear with content (c).
  const char* clear;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

// The apex circle of "ci 0 0 10" in quarters has radius 10 * sqrt(2), 14.1421;
// nothing may come within CLEAR_CIRCLE_MARGIN (0.0012) of it.
const ClearCase CLEAR_CASES[] = {
    {"ALoneCircle", {"ci 0 0 10"}, {}, "", "h"},
    {"ALoneCircleInEighths", {"ci 0 0 10"}, {}, "/W2", "h"},
    {"ALineThroughIt", {"ci 0 0 10"}, {{-20, 0, 20, 0}}, "", "-"},
    {"ALineCrossingATangentTriangle", {"ci 0 0 10"}, {{-20, 11, 20, 11}}, "", "-"},
    {"ALineJustWithinTheMargin", {"ci 0 0 10"}, {{-20, 14.1425, 20, 14.1425}}, "", "-"},
    {"ALineBeyondTheMargin", {"ci 0 0 10"}, {{-20, 14.144, 20, 14.144}}, "", "h"},
    {"ALineInsideItsChords", {"ci 0 0 10"}, {{-3, 0, 3, 0}}, "/W2", "c"},
    {"ALineFromInsideOut", {"ci 0 0 10"}, {{-3, 0, 12, 0}}, "/W2", "-"},
    {"AVerticalLineBesideIt", {"ci 0 0 10"}, {{11, -20, 11, 20}}, "", "-"},
    {"AVerticalLineTouchingIt", {"ci 1 8 1"}, {{0, 16, 0, 0}}, "/W2", "-"},
    {"AVerticalLineBeyondTheMargin", {"ci 0 0 10"}, {{14.144, -20, 14.144, 20}}, "", "h"},
    {"ALineFarOff", {"ci 0 0 10"}, {{100, 100, 200, 300}}, "", "h"},
    {"ACircleDrawnTwice", {"ci 0 0 10", "ci 0 0 10"}, {}, "", "--"},
    {"AnEllipse", {"ci 0 0 10 0 360 0.5 0"}, {}, "", "-"},
    {"AnArc", {"ci 0 0 10 0 270 1 0"}, {}, "", "-"},
    {"AConcentricCircleWithinTheApexCircle", {"ci 0 0 10", "ci 0 0 13"}, {}, "", "--"},
    {"AConcentricCircleOutsideTheApexCircle", {"ci 0 0 10", "ci 0 0 20"}, {}, "/W2", "hc"},
    {"CirclesWhoseApexCirclesMeet", {"ci 0 0 10", "ci 28 0 10"}, {}, "", "--"},
    {"CirclesApart", {"ci 0 0 10", "ci 30 0 10", "ci 0 30 10"}, {}, "", "hhh"},
    // The large circle's chord from 45 to 90 degrees runs along the small
    // one's apex circle, a millionth off it.
    {"ACircleAlongAnotherOnesChord", {"ci 0 8 5", "ci 1 12 0.5"}, {}, "/W2", "--"},
    {"AHoleInAPlate",
     {"ci 10 10 3"},
     {{0, 0, 20, 0}, {20, 0, 20, 20}, {20, 20, 0, 20}, {0, 20, 0, 0}},
     "/W8",
     "h"},
};

class ClearCirclesCases : public testing::TestWithParam<ClearCase> {};

// A clear circle's pieces each name the piece before them, round the
// circle, and say whether anything lies inside it; a circle that is not
// clear names none.
TEST_P(ClearCirclesCases, AreWholeCirclesStandingAlone) {
  const ClearCase& c = GetParam();
  Figure figure;
  for (const auto& line : c.lines) {
    figure.edges.emplace_back(line[0], line[1], line[2], line[3]);
  }
  std::vector<std::size_t> firstPiece;
  for (const std::string& circle : c.circles) {
    firstPiece.push_back(figure.arcs.size());
    ParseCircleRecord(circle, SubdivisionFactor(c.argument), figure);
  }
  firstPiece.push_back(figure.arcs.size());
  std::vector<std::optional<Vec2>> apexes;
  for (const ArcRecord& piece : figure.arcs) {
    apexes.push_back(TangentApex(piece));
  }
  const ClearPieces clear =
      ClearCircles(figure.edges, figure.arcs, ChordPieces(figure.edges, figure.arcs), apexes);
  ASSERT_EQ(clear.before.size(), figure.arcs.size());
  for (std::size_t n = 0; n < c.circles.size(); ++n) {
    const std::size_t first = firstPiece[n];
    const std::size_t last = firstPiece[n + 1];
    for (std::size_t p = first; p < last; ++p) {
      const std::int32_t expected =
          c.clear[n] == '-' ? NO_PIECE : static_cast<std::int32_t>(p == first ? last - 1 : p - 1);
      EXPECT_EQ(clear.before[p], expected) << "circle " << n << ", piece " << p - first;
      EXPECT_EQ(clear.hollow[p], c.clear[n] == 'h') << "circle " << n << ", piece " << p - first;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ClearCirclesCases, testing::ValuesIn(CLEAR_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
