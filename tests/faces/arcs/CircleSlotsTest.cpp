#include "faces/arcs/CircleSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/ArcPieces.h"
#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

struct SlotCase {
  const char* name;
  std::vector<std::string> circles;  // "ci" lines in the order written
  const char* argument;
  bool cut;  // whether the circle's pieces are cut into slots
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

// Arcs of one circle next to one another among the figure's arcs are cut
// only where their pieces overlap by more than rounding.
const SlotCase SLOT_CASES[] = {
    {"OneArc", {"ci 0 0 5 0 300 1 0"}, "/W7", false},
    {"OneEllipticArc", {"ci 11 11 2.5 300 435 0.75 300"}, "/W7", false},
    {"ArcsInARowContinuingOneAnother", {"ci 0 0 5 0 90 1 0", "ci 0 0 5 90 200 1 0"}, "/W3", false},
    {"HalvesOfACircleInARow", {"ci 0 0 5 180 360 1 0", "ci 0 0 5 0 180 1 0"}, "/W7", false},
    {"TheSameArcTwiceInARow", {"ci 0 0 5 30 100 1 0", "ci 0 0 5 30 100 1 0"}, "/W2", false},
    {"ArcsInARowOneInsideTheOther", {"ci 10 10 5 0 180 1 0", "ci 10 10 5 10 170 1 0"}, "/W7", true},
    {"EllipticArcsInARowSharingPart",
     {"ci 11 11 2.5 300 405 0.75 300", "ci 11 11 2.5 300 435 0.75 300"},
     "/W7",
     true},
    {"ArcsApartSharingPart", {"ci 0 0 5 0 90 1 0", "ci 3 3 1", "ci 0 0 5 30 120 1 0"}, "", true},
    {"ArcsInARowSharingPart", {"ci 0 0 5 0 90 1 0", "ci 0 0 5 30 120 1 0"}, "", true},
};

class CircleSlotsCases : public testing::TestWithParam<SlotCase> {};

// Cut, the circle's slots run on from one another, each from one of the
// arcs' piece ends to the next, over the arcs' union once.
TEST_P(CircleSlotsCases, CutOverlappingArcsWhereTheirEndsLie) {
  const SlotCase& c = GetParam();
  Figure figure;
  for (const std::string& circle : c.circles) {
    ParseCircleRecord(circle, SubdivisionFactor(c.argument), figure);
  }
  const PieceParts parts = CircleSlots(figure.arcs);
  if (!c.cut) {
    EXPECT_TRUE(parts.empty());
    return;
  }
  ASSERT_EQ(parts.size(), figure.arcs.size());
  ASSERT_TRUE(parts[0].has_value());
  const std::vector<ArcRecord>& slots = *parts[0];
  ASSERT_GT(slots.size(), 1u);
  double sweep = 0.0;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    sweep += slots[k].sweep;
    if (k > 0) {
      EXPECT_EQ(slots[k].startAngle, slots[k - 1].endAngle);
    }
  }
  EXPECT_LE(sweep, 360.0);
}

INSTANTIATE_TEST_SUITE_P(Table, CircleSlotsCases, testing::ValuesIn(SLOT_CASES), test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
