#include "faces/plane/OpenEnds.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

constexpr double kSnap = 0.0001;

// "(x,y)@origin" per open end, in the order given.
std::string DescribeOpen(const std::vector<Segment>& segments, std::int32_t origins) {
  std::string text;
  for (const OpenEnd& end : OpenEnds(segments, origins, kSnap)) {
    if (!text.empty()) text += " ";
    text += "(" + std::to_string(end.at.x) + "," + std::to_string(end.at.y) + ")@" +
            std::to_string(end.origin);
  }
  return text;
}

struct OpenEndsCase {
  std::string name;
  std::vector<Segment> segments;
  std::string open;
};

class OpenEndsTable : public ::testing::TestWithParam<OpenEndsCase> {};

TEST_P(OpenEndsTable, AreTheEndsThatMeetNothing) {
  const OpenEndsCase& c = GetParam();
  EXPECT_EQ(DescribeOpen(c.segments, static_cast<std::int32_t>(c.segments.size())), c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenEndsTable,
    ::testing::Values(
        OpenEndsCase{"ClosedTriangle",
                     {{{0, 0}, {4, 0}, 0}, {{4, 0}, {0, 3}, 1}, {{0, 3}, {0, 0}, 2}},
                     ""},
        // Within the snapping distance the ends are one point.
        OpenEndsCase{"EndsWithinTheSnappingDistanceMeet",
                     {{{0, 0}, {4, 0}, 0}, {{4.00005, 0.00003}, {0, 3}, 1}, {{0, 3}, {0, 0}, 2}},
                     ""},
        OpenEndsCase{"GapOfThriceTheSnappingDistance",
                     {{{0, 0}, {4, 0}, 0}, {{4.0003, 0}, {0, 3}, 1}, {{0, 3}, {0, 0}, 2}},
                     "(4.000000,0.000000)@0 (4.000300,0.000000)@1"},
        // An end on a line, or that close to it, meets it; the line's own
        // ends stay open.
        OpenEndsCase{"TJoinAndNearTJoin",
                     {{{0, 0}, {10, 0}, 0}, {{5, 5}, {5, 0}, 1}, {{7, 5}, {7, 0.00005}, 2}},
                     "(0.000000,0.000000)@0 (5.000000,5.000000)@1 (7.000000,5.000000)@2 "
                     "(10.000000,0.000000)@0"},
        // A crossing joins nothing to an end: all four ends are open.
        OpenEndsCase{"CrossingLines",
                     {{{0, 0}, {2, 2}, 0}, {{0, 2}, {2, 0}, 1}},
                     "(0.000000,0.000000)@0 (0.000000,2.000000)@1 (2.000000,0.000000)@1 "
                     "(2.000000,2.000000)@0"},
        // A line drawn twice is one line; its ends name the first.
        OpenEndsCase{"LineDrawnTwice",
                     {{{0, 0}, {3, 1}, 0}, {{3, 1}, {0, 0}, 1}, {{5, 5}, {5, 5}, 2}},
                     "(0.000000,0.000000)@0 (3.000000,1.000000)@0"},
        // All ends on one line: runs that overlap or touch are one.
        OpenEndsCase{"CollinearRuns",
                     {{{3, 0}, {1, 0}, 0}, {{2, 0}, {4, 0}, 1}, {{4, 0}, {5, 0}, 2},
                      {{6, 0}, {7, 0}, 3}},
                     "(1.000000,0.000000)@0 (5.000000,0.000000)@2 (6.000000,0.000000)@3 "
                     "(7.000000,0.000000)@3"},
        // Each end is measured against the line as drawn: the line bent
        // through the first end (0.00009 off) is not bent further towards
        // the second (0.00015 off, 0.00007 off the bent line).
        OpenEndsCase{"EndNearALineBentThroughAnotherStaysOpen",
                     {{{0, 0}, {10, 0}, 0},
                      {{5, 0.00009}, {5, 5}, 1},
                      {{5.5, 0.00015}, {5.5, 5}, 2}},
                     "(0.000000,0.000000)@0 (5.000000,5.000000)@1 (5.500000,0.000150)@2 "
                     "(5.500000,5.000000)@2 (10.000000,0.000000)@0"},
        // An end a rounding off a line, where its own line crosses that one
        // a rounding from the end: the end lies on the line.
        OpenEndsCase{"EndARoundingOffALineBesideACrossing",
                     {{{0, 0}, {0, 50}, 0}, {{6.1232339957367663e-16, 10}, {-5, -8}, 1}},
                     "(-5.000000,-8.000000)@1 (0.000000,0.000000)@0 (0.000000,50.000000)@0"},
        // An end 0.00009 off a line near the line's own end (found by the
        // soundness fuzzer): no triangle on the line's wall reaches it, a
        // triangle from the wall's end does.
        OpenEndsCase{"EndNearALineNearTheLinesEnd",
                     {{{6, 8}, {10, 11}, 0},
                      {{10, 11.0003}, {0, 0}, 1},
                      {{6.00015, 8}, {10, 10}, 2},
                      {{10, 10}, {0, 0}, 3}},
                     "(6.000000,8.000000)@0 (10.000000,11.000000)@0 (10.000000,11.000300)@1"},
        OpenEndsCase{"OnlyPoints", {{{1, 1}, {1, 1}, 0}, {{2, 2}, {2, 2}, 1}}, ""},
        OpenEndsCase{"Nothing", {}, ""}),
    test::CaseName{});

}  // namespace
}  // namespace kanvo4::faces
