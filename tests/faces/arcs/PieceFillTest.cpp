#include "faces/arcs/PieceFill.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

using Kind = PieceFill::Kind;

// The quarter of the circle of radius 10 about the origin from 0 to 90
// degrees: its chord runs from (10, 0) to (0, 10), its arc bulges to the
// chord's right, its tangents meet at (10, 10).
ArcRecord Quarter(const Vec2& arcMid) {
  ArcRecord piece;
  piece.centre = Vec2(0, 0);
  piece.radius = 10;
  piece.startAngle = 0;
  piece.endAngle = 90;
  piece.sweep = 90;
  piece.chord = Edge(Vec2(10, 0), Vec2(0, 10), 0);
  piece.arcMid = arcMid;
  return piece;
}

const Vec2 ON_THE_ARC{7.0710678118654755, 7.0710678118654755};
// A piece flat to the rounding: its middle on its chord.
const Vec2 ON_THE_CHORD{5, 5};
const Vec2 APEX{10, 10};

struct DecideCase {
  const char* name;
  // The chord as the figure has it: along the piece's chord, or reversed.
  // The border is seen along it, not along the piece's own chord.
  bool reversed;
  Vec2 arcMid;
  Border border;
  bool withApex;
  Kind kind;
};

void PrintTo(const DecideCase& c, std::ostream* os) { *os << c.name; }

const DecideCase DECIDE_CASES[] = {
    // The fill on the side away from the arc: the segment between chord and
    // arc is added to it.
    {"FilledAwayFromTheArc", false, ON_THE_ARC, Border::FILL_LEFT, true, Kind::SEGMENT},
    {"FilledAwayFromTheArcWithoutTangents", false, ON_THE_ARC, Border::FILL_LEFT, false,
     Kind::SEGMENT},
    {"FilledAwayFromTheArcAlongAReversedChord", true, ON_THE_ARC, Border::FILL_RIGHT, true,
     Kind::SEGMENT},
    // The fill on the arc's side: the corner between tangents and arc is cut
    // off it, or, without tangents, the chord stands for the arc.
    {"FilledOnTheArcsSide", false, ON_THE_ARC, Border::FILL_RIGHT, true, Kind::TANGENTS},
    {"FilledOnTheArcsSideAlongAReversedChord", true, ON_THE_ARC, Border::FILL_LEFT, true,
     Kind::TANGENTS},
    {"FilledOnTheArcsSideWithoutTangents", false, ON_THE_ARC, Border::FILL_RIGHT, false,
     Kind::NONE},
    // The same fill on both sides, or a chord whose pieces differ: no record.
    {"NoBorder", false, ON_THE_ARC, Border::NONE, true, Kind::NONE},
    {"MixedBorder", false, ON_THE_ARC, Border::MIXED, true, Kind::NONE},
    // A piece flat on its chord has no side to fill.
    {"FlatPieceFilledLeft", false, ON_THE_CHORD, Border::FILL_LEFT, true, Kind::NONE},
    {"FlatPieceFilledRight", false, ON_THE_CHORD, Border::FILL_RIGHT, true, Kind::NONE},
};

class DecidePieceCases : public testing::TestWithParam<DecideCase> {};

TEST_P(DecidePieceCases, FillsTheSideOfTheArcTheBorderAsks) {
  const DecideCase& c = GetParam();
  const ArcRecord piece = Quarter(c.arcMid);
  const Edge chord = c.reversed ? Edge(piece.chord.end, piece.chord.start, 0) : piece.chord;
  const std::optional<Vec2> apex = c.withApex ? std::optional<Vec2>(APEX) : std::nullopt;
  const PieceFill fill = DecidePiece(chord, piece, c.border, apex);
  EXPECT_EQ(fill.kind, c.kind);
  if (c.kind == Kind::TANGENTS) {
    EXPECT_EQ(fill.apex.x, APEX.x);
    EXPECT_EQ(fill.apex.y, APEX.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DecidePieceCases, testing::ValuesIn(DECIDE_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
