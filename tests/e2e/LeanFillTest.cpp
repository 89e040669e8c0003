#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

using test::ColourFile;
using test::ReadBytes;
using test::RunKanvo4;
using test::WriteBytes;

// The records describe the filled area: lines with the fill on both sides
// and pieces cut finer than the boundary needs add no record.
class LeanFill : public ::testing::Test {
 protected:
  std::string Fill(const std::string& figure, const std::vector<std::string>& arguments = {}) {
    WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
    WriteBytes(folder / "temp.txt", figure);
    EXPECT_EQ(RunKanvo4(folder.Path(), arguments).exitStatus, 0);
    return ReadBytes(folder / "jwc_temp.txt");
  }

  test::TempDir folder;
};

std::size_t Records(const std::string& fill) {
  return static_cast<std::size_t>(std::count(fill.begin(), fill.end(), '\n')) - 1;
}

std::string Line(double x1, double y1, double x2, double y2) {
  return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2) + "\r\n";
}

constexpr const char* kHalfDisc = "ci 0 0 10 0 180 1 0\r\n-10 0 10 0\r\n";

// A half disc shaded with 39 lines from arc to arc: the lines have the fill
// on both sides, so the records are the half disc's alone.
TEST_F(LeanFill, HatchLinesInsideAHalfDiscAddNothing) {
  std::string hatched = kHalfDisc;
  for (int k = 1; k < 40; ++k) {
    const double y = 10.0 * k / 40.0;
    const double x = std::sqrt(100.0 - y * y);
    hatched += Line(-x, y, x, y);
  }
  const std::string alone = Fill(kHalfDisc);
  EXPECT_EQ(alone,
            "lc10 255\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 0.000000 1.047198 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 2.094395 1.047198 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 1.047198 1.047198 5\r\n"
            "sl 5.000000 8.660254 10.000000 0.000000 -10.000000 0.000000\r\n"
            "sl -10.000000 0.000000 -5.000000 8.660254 5.000000 8.660254\r\n");
  EXPECT_EQ(Fill(hatched), alone);
}

constexpr const char* kPlateWithHole =
    "0 0 100 0\r\n100 0 100 50\r\n100 50 0 50\r\n0 50 0 0\r\nci 50 25 20\r\n";
// From the plate's corner to the hole's circle at 135 degrees.
constexpr const char* kLeader = "0 50 35.857864376269049 39.142135623730951\r\n";

// A leader line from a corner to the hole runs through the plate: the hole
// keeps its four quarter pieces, and the fill is the plate's with its hole.
TEST_F(LeanFill, ALeaderLineToAHoleAddsNothing) {
  const std::string withLeader = std::string(kPlateWithHole) + kLeader;
  EXPECT_EQ(Fill(withLeader), Fill(kPlateWithHole));
  EXPECT_LE(Records(Fill(withLeader, {"/W8"})), Records(Fill(kPlateWithHole, {"/W8"})) + 2);
}

// The inner circle's tangents would cross the outer circle at quarters:
// both are cut in halves, whose tangents and chords stay apart
// (8 / cos 22.5 < 10 cos 22.5). The inner circle then stands alone in its
// ring, so the triangles run from the outer chords to its tangents' apexes
// alone: two a piece.
TEST_F(LeanFill, AConcentricRingIsCutInHalves) {
  const std::string ring = Fill("ci 0 0 10\r\nci 0 0 8\r\n");
  EXPECT_EQ(Records(ring), 32u);
  EXPECT_EQ(ring.substr(0, ring.find("sl ")),
            "lc10 255\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 0.000000 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 0.785398 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 1.570796 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 2.356194 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 3.141593 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 3.926991 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 4.712389 0.785398 5\r\n"
            "sc 0.000000 0.000000 10.000000 1.000000 0.000000 5.497787 0.785398 5\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 0.000000 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 0.785398 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 1.570796 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 2.356194 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 3.141593 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 3.926991 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 4.712389 0.785398 -1\r\n"
            "sc 0.000000 0.000000 8.000000 1.000000 0.000000 5.497787 0.785398 -1\r\n");
  EXPECT_NE(ring.find("sl -10.000000 0.000000 -8.000000 -3.313708 -8.000000 3.313708\r\n"),
            std::string::npos);
}

// An arc closed by a line on its chord: the face engine cuts the piece in
// two halves with a triangle between the line and their chords, the same
// area as the peeling engine's one segment record, which is written.
TEST_F(LeanFill, ADShapeIsOneSegment) {
  EXPECT_EQ(Fill("ci 50 0 50 60 120 1 0\r\n75 43.301270 25 43.301270\r\n"),
            "lc10 255\r\n"
            "sc 50.000000 0.000000 50.000000 1.000000 0.000000 1.047198 1.047198 5\r\n");
}

// A centre line drawn across the plate and through its hole divides both
// into rooms, all filled: the records are the plate's rectangle alone.
TEST_F(LeanFill, ACentreLineThroughAHoleLeavesThePlate) {
  EXPECT_EQ(Records(Fill(std::string(kPlateWithHole) + "-5 25 105 25\r\n")), 2u);
}

// A thin ellipse (ratio 0.01) across a square's side: the boundary's
// pieces end where the side crosses the ellipse, at the angles whose
// points stand across the flat pieces' chords from the crossings, so the
// records are the four pieces outside the square and its triangles.
TEST_F(LeanFill, AThinEllipseAcrossASideKeepsItsPieces) {
  const std::string fill =
      Fill("0 0 10 0\r\n10 0 10 10\r\n10 10 0 10\r\n0 10 0 0\r\nci 14 5 7 0 360 0.01 20\r\n");
  EXPECT_EQ(Records(fill), 11u);
  EXPECT_EQ(fill.substr(0, fill.find("sl ")),
            "lc10 255\r\n"
            "sc 14.000000 5.000000 7.000000 0.010000 0.349066 0.000000 1.256637 5\r\n"
            "sc 14.000000 5.000000 7.000000 0.010000 0.349066 1.256637 0.964196 5\r\n"
            "sc 14.000000 5.000000 7.000000 0.010000 0.349066 4.055088 0.971461 5\r\n"
            "sc 14.000000 5.000000 7.000000 0.010000 0.349066 5.026548 1.256637 5\r\n");
}

// Two arcs of one circle written one after another, the second on part of
// the first, are cut where their ends lie, as when another curve is
// written between them.
TEST_F(LeanFill, ArcsOfOneCircleInARowAreCutAsArcsApart) {
  const std::string outer = "ci 10 10 5 0 180 1 0\r\n";
  const std::string inner = "ci 10 10 5 10 170 1 0\r\n";
  const std::string other = "ci 30 30 1\r\n";
  const std::string chord = "5 10 15 10\r\n";
  EXPECT_EQ(Fill(outer + inner + other + chord, {"/W7"}), Fill(outer + other + inner + chord, {"/W7"}));
}

// A line starting a rounding beside a square's corner, within the joining
// distance of both sides near it, runs along each for a stretch. The
// boundary's lines are joined only along one drawn line, so they do not
// turn from the line onto the square's side and cut the square's corner
// off (they did: the fill stopped at the diagonal from (18, 0)).
TEST_F(LeanFill, BoundaryLinesDoNotTurnFromOneDrawnLineOntoAnother) {
  EXPECT_EQ(Fill("ci 10 10 5.5 150 135 10 0\r\n12 0 18 0\r\n18 0 18 6\r\n18 6 12 6\r\n"
                 "12 6 12 0\r\n18.00008 5.99992 3 8\r\n"),
            "lc10 255\r\n"
            "sc 10.000000 10.000000 5.500000 10.000000 0.000000 3.181614 0.941726 5\r\n"
            "sc 10.000000 10.000000 5.500000 10.000000 0.000000 4.123340 1.505346 5\r\n"
            "sc 10.000000 10.000000 5.500000 10.000000 0.000000 5.628687 0.471663 5\r\n"
            "sl 4.504404 7.799410 6.944364 -35.730829 14.363443 -23.481879\r\n"
            "sl 4.504404 7.799410 14.363443 -23.481879 15.408321 0.000000\r\n"
            "sl 4.504404 7.799410 15.408321 0.000000 18.000080 5.999920\r\n"
            "sl 15.408321 0.000000 18.000000 0.000000 18.000080 5.999920\r\n");
}

}  // namespace
}  // namespace kanvo4
