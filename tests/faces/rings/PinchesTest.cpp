#include "faces/rings/Pinches.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "faces/rings/FilledArea.h"

namespace kanvo4::faces {
namespace {

constexpr double JOIN_DISTANCE = 0.0001;

// Strictly inside the triangle, counter-clockwise.
bool InsideTriangle(const std::array<Vec2, 3>& t, const Vec2& p) {
  for (std::size_t k = 0; k < 3; ++k) {
    const Vec2& a = t[k];
    const Vec2& b = t[(k + 1) % 3];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0) return false;
  }
  return true;
}

bool FilledAtPoint(const FilledArea& area, const Vec2& p) {
  for (std::size_t k = 0; k < area.plane.triangles.size(); ++k) {
    if (InsideTriangle(area.plane.triangles[k], p)) {
      return area.filled[static_cast<std::size_t>(area.plane.triangleFaces[k])];
    }
  }
  return false;
}

// Polylines, each a curve of its own (not straight unless `straight` says
// so), as chords of circles are: one origin for each side. A closed one
// ends where it starts.
FilledArea FillCurves(const std::vector<std::vector<Vec2>>& curves,
                      const std::vector<bool>& straight = {}) {
  std::vector<Segment> segments;
  std::vector<OriginRole> roles;
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const std::vector<Vec2>& corners = curves[c];
    const bool line = c < straight.size() && straight[c];
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
      const auto origin = static_cast<std::int32_t>(roles.size());
      segments.push_back({corners[k], corners[k + 1], origin});
      roles.push_back({true, true, static_cast<std::int32_t>(c), line});
    }
  }
  return FillArea(std::move(segments), roles, JOIN_DISTANCE);
}

// A larger curve with corners where the smaller ones below meet it.
const std::vector<Vec2> LARGER{{-10, 0}, {-1, 0}, {0, 0},   {1, 0},
                              {10, 0},  {10, 20}, {-10, 20}, {-10, 0}};

// A curve touching a larger one from inside, their chords meeting at
// (-1, 0), parting up to 0.0002 and meeting again at (1, 0), both running
// on beyond: the face between them there is pinched, and closed as a
// point of touch. The inner curve stays a hole.
TEST(Pinches, ALensBetweenCurvesThatTouchIsClosed) {
  const FilledArea area =
      FillCurves({LARGER, {{-1, 0}, {0, 0.0002}, {1, 0}, {3, 5}, {0, 8}, {-3, 5}, {-1, 0}}});
  EXPECT_TRUE(FilledAtPoint(area, {-8.1, 10.3}));
  EXPECT_TRUE(FilledAtPoint(area, {5.1, 2.3}));
  EXPECT_FALSE(FilledAtPoint(area, {0.1, 4.3}));
  // The lens itself is filled as the face between the curves is.
  EXPECT_TRUE(FilledAtPoint(area, {0.01, 0.00005}));
}

// The same with the lens between meetings of a chain the curves share:
// along (-1, 0) to (-0.5, 0) they run on one wall, then part, then meet.
TEST(Pinches, ALensBesideAChainOfSharedWallsIsClosed) {
  const FilledArea area = FillCurves(
      {LARGER, {{-1, 0}, {-0.5, 0}, {0, 0.0002}, {1, 0}, {3, 5}, {0, 8}, {-3, 5}, {-1, 0}}});
  EXPECT_TRUE(FilledAtPoint(area, {-8.1, 10.3}));
  EXPECT_FALSE(FilledAtPoint(area, {0.1, 4.3}));
}

// Two curves that meet only at their ends, a flat face between them (a D
// shape a rounding high), are no lens: the face is filled.
TEST(Pinches, AFlatFaceBetweenCurvesEndingThereStays) {
  const FilledArea area = FillCurves({{{-1, 0}, {0, 0}, {1, 0}}, {{1, 0}, {0, 0.0002}, {-1, 0}}});
  EXPECT_TRUE(FilledAtPoint(area, {0.01, 0.00005}));
}

// A face wider than the lens width is no lens: an inner curve touching the
// outer one at two points with a real face between them is a hole touching
// its outline twice, and the face between stays filled with the plate.
TEST(Pinches, AWideFaceBetweenMeetingsIsNoLens) {
  const FilledArea area =
      FillCurves({LARGER, {{-1, 0}, {0, 0.01}, {1, 0}, {3, 5}, {0, 8}, {-3, 5}, {-1, 0}}});
  EXPECT_TRUE(FilledAtPoint(area, {0.01, 0.005}));
  EXPECT_FALSE(FilledAtPoint(area, {0.1, 4.3}));
}

// A D shape inside another D, their curves running along one wall from
// the D's corner at (0, 0), where the inner curve ends and goes on as its
// closing line: the inner D is a hole touching its outline at a point.
struct EndingAtATouch {
  const char* figure;
  std::vector<std::vector<Vec2>> curves;
  std::vector<bool> straight;
};

void PrintTo(const EndingAtATouch& figure, std::ostream* out) { *out << figure.figure; }

class ACurveEndingWhereItTouches : public testing::TestWithParam<EndingAtATouch> {};

TEST_P(ACurveEndingWhereItTouches, LeavesTheInnerDEmpty) {
  const FilledArea area = FillCurves(GetParam().curves, GetParam().straight);
  EXPECT_FALSE(FilledAtPoint(area, {-0.4, 1.5}));
  EXPECT_TRUE(FilledAtPoint(area, {-1.1, 3.5}));
}

const std::vector<Vec2> INNER_ARC{{0, 0}, {0, 1}, {-0.5, 2}, {-1, 2.5}};
const std::vector<Vec2> INNER_CHORD{{-1, 2.5}, {0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Pinches, ACurveEndingWhereItTouches,
    testing::Values(
        // Both curves end there, each closed by its own line.
        EndingAtATouch{
            "BothEndThere",
            {{{0, 0}, {0, 1}, {0, 3}, {-2, 5}, {-5, 5}}, {{-5, 5}, {0, 0}}, INNER_ARC, INNER_CHORD},
            {false, true, false, true}},
        // The outer curve runs on; a line leaves the corner outside it.
        EndingAtATouch{"OuterRunsOn",
                       {{{0, -2}, {0, 0}, {0, 1}, {0, 3}, {-2, 5}, {-5, 5}, {-5, -2}, {0, -2}},
                        INNER_ARC,
                        INNER_CHORD,
                        {{0, 0}, {3, -1}}},
                       {false, false, true, true}}),
    [](const testing::TestParamInfo<EndingAtATouch>& named) { return named.param.figure; });

}  // namespace
}  // namespace kanvo4::faces
