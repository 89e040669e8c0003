#include "faces/FaceFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <limits>
#include <tuple>

#include "io/OutputRecords.h"
#include "faces/FaceFigure.h"
#include "geometry/Trigonometry.h"

namespace kanvo4 {
namespace {

using test::Closed;
using test::Lines;

constexpr double PI = 3.14159265358979323846;

bool InBox(const Vec2& p, double x0, double y0, double x1, double y1) {
  return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

double Distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines Box(double x0, double y0, double x1, double y1) {
  return Closed({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The five lines of a star of outer radius 10 around the origin.
Lines StarLines() {
  Lines lines;
  for (int k = 0; k < 5; ++k) {
    const double a = (90.0 + 72.0 * k) * PI / 180.0;
    const double b = (90.0 + 72.0 * (k + 2)) * PI / 180.0;
    // The program's own sine and cosine: the C runtime's differ between
    // platforms, and the figure must not.
    lines.push_back({10.0 * Cosine(a), 10.0 * Sine(a), 10.0 * Cosine(b), 10.0 * Sine(b)});
  }
  return lines;
}

// Ten triangles from the centre to an outer and an inner corner.
double StarArea() {
  const double inner = 10.0 * std::cos(72.0 * PI / 180.0) / std::cos(36.0 * PI / 180.0);
  return 5.0 * 10.0 * inner * std::sin(36.0 * PI / 180.0);
}

// The polygon of chords of a half circle cut into three pieces.
double HalfHexagonArea(double r) { return 3.0 * 0.5 * r * r * std::sin(60.0 * PI / 180.0); }

// Square 0..10 whose top side is an arc of radius sqrt(50) around (5, 15),
// bending down into it, in two pieces of 45 degrees; the triangles stop at
// the tangents, which meet at r / cos(22.5) on the pieces' middle radii.
double ArcBendingInTriangleArea() {
  const double r = std::sqrt(50.0);
  const double apexDistance = r / std::cos(22.5 * PI / 180.0);
  const Vec2 p1(5.0 + apexDistance * std::cos(247.5 * PI / 180.0), 15.0 + apexDistance * std::sin(247.5 * PI / 180.0));
  const Vec2 p2(5.0 + apexDistance * std::cos(292.5 * PI / 180.0), 15.0 + apexDistance * std::sin(292.5 * PI / 180.0));
  const Vec2 bottom(5.0, 15.0 - r);
  // Shoelace over (0,10), p1, bottom, p2, (10,10): the notch below y = 10.
  const std::vector<Vec2> notch{{0.0, 10.0}, p1, bottom, p2, {10.0, 10.0}};
  double twice = 0.0;
  for (std::size_t k = 0; k < notch.size(); ++k) {
    const Vec2& a = notch[k];
    const Vec2& b = notch[(k + 1) % notch.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return 100.0 - std::fabs(twice) / 2.0;
}

// The outer square of chords less the inner circle's 32 pieces with their
// tangents: 64 triangles from the centre to an end and an apex.
// Both circles in 32 pieces: the outer chords out to the 32-gon, the inner
// tangents' polygon left out.
double WasherArea() {
  return 4.0 * 900.0 * std::sin(45.0 * PI / 180.0) - 3200.0 * std::tan(22.5 * PI / 180.0);
}

std::vector<std::int32_t> WasherCodes() {
  std::vector<std::int32_t> codes(8, 5);
  codes.insert(codes.end(), 8, -1);
  return codes;
}

struct FigureCase {
  const char* name;
  Lines lines;
  std::vector<std::string> circles;
  double area;                      // of the triangles
  std::vector<std::int32_t> codes;  // of the arc records, in order
  std::function<bool(const Vec2&)> filled;  // where a triangle may lie
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

const FigureCase FIGURE_CASES[] = {
    {"Square", Box(0, 0, 1, 1), {}, 1.0, {}, [](const Vec2& p) { return InBox(p, 0, 0, 1, 1); }},
    {"SquareWithStrayLineTailAndInnerLine",
     Join(Box(0, 0, 10, 10), {{10, 0, 12, -3}, {0, 10, -4, 14}, {2, 2, 5, 5}, {20, 20, 30, 25}}),
     {},
     100.0,
     {},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10); }},
    {"TwoRoomsSharingAWall", Join(Box(0, 0, 20, 10), {{10, 0, 10, 10}}), {}, 200.0, {},
     [](const Vec2& p) { return InBox(p, 0, 0, 20, 10); }},
    {"FiveLineStar", StarLines(), {}, StarArea(), {}, [](const Vec2& p) { return Distance(p, {0, 0}) < 10.0; }},
    {"NestedSquaresThreeDeep", Join(Join(Box(0, 0, 30, 30), Box(5, 5, 25, 25)), Box(10, 10, 20, 20)), {},
     900.0 - 400.0 + 100.0, {},
     [](const Vec2& p) { return InBox(p, 0, 0, 30, 30) && (!InBox(p, 5, 5, 25, 25) || InBox(p, 10, 10, 20, 20)); }},
    // Its corners rest on the frame's sides and pass them: a touch joins nothing.
    {"DiamondTouchingItsFrameIsAHole", Join(Box(0, 0, 10, 10), Closed({{5, 0}, {10, 5}, {5, 10}, {0, 5}})), {},
     100.0 - 50.0, {},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10) && std::fabs(p.x - 5) + std::fabs(p.y - 5) > 5.0; }},
    {"DiamondApartFromItsFrameIsAHole", Join(Box(0, 0, 10, 10), Closed({{5, 1}, {9, 5}, {5, 9}, {1, 5}})), {},
     100.0 - 32.0, {},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10) && std::fabs(p.x - 5) + std::fabs(p.y - 5) > 4.0; }},
    {"RoomClosedByTJoins", Join(Box(0, 0, 10, 10), {{10, 2, 15, 2}, {15, 2, 15, 8}, {15, 8, 10, 8}}), {},
     130.0, {}, [](const Vec2& p) { return InBox(p, 0, 0, 10, 10) || InBox(p, 10, 2, 15, 8); }},
    {"OverlappingAndRepeatedSides",
     {{0, 0, 6, 0}, {4, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 10, 10}, {0, 10, 0, 0}, {0, 0, 0, 4}},
     {},
     100.0,
     {},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10); }},
    {"RectangleWithRoundHole", Box(0, 0, 100, 50), {"ci 50 25 20"}, 5000.0 - 1600.0, {-1, -1, -1, -1},
     [](const Vec2& p) { return InBox(p, 0, 0, 100, 50) && !InBox(p, 30, 5, 70, 45); }},
    {"IslandInHoleInPlate", Join(Box(0, 0, 100, 100), Box(45, 45, 55, 55)), {"ci 50 50 30"},
     10000.0 - 3600.0 + 100.0, {-1, -1, -1, -1},
     [](const Vec2& p) { return !InBox(p, 20, 20, 80, 80) || InBox(p, 45, 45, 55, 55); }},
    {"Slot", {{0, 0, 100, 0}, {0, 20, 100, 20}}, {"ci 100 10 10 270 90 1 0", "ci 0 10 10 90 270 1 0"},
     2000.0 + 2.0 * HalfHexagonArea(10.0), {5, 5, 5, 5, 5, 5},
     [](const Vec2& p) { return InBox(p, -10, 0, 110, 20); }},
    {"RoundPlate", {}, {"ci 0 0 10"}, 200.0, {5, 5, 5, 5},
     [](const Vec2& p) { return std::fabs(p.x) + std::fabs(p.y) < 10.0; }},
    {"SquareWithArcBendingIn", {{0, 0, 10, 0}, {10, 0, 10, 10}, {0, 10, 0, 0}},
     {"ci 5 15 7.0710678118654755 225 315 1 0"}, ArcBendingInTriangleArea(), {-1, -1},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10) && Distance(p, {5, 15}) > std::sqrt(50.0); }},
    {"TinyDrillHole", Box(0, 0, 10, 10), {"ci 5 5 0.05"}, 100.0 - 0.01, {-1, -1, -1, -1},
     [](const Vec2& p) { return InBox(p, 0, 0, 10, 10) && !InBox(p, 4.95, 4.95, 5.05, 5.05); }},
    // The inner circle's tangents would reach across the outer chords, into
    // the outer pieces' triangles: both are cut in halves, the fewest parts
    // whose triangles between chords and tangents stay apart.
    {"WasherOfQuarterPieces", {}, {"ci 0 0 30", "ci 0 0 20"}, WasherArea(), WasherCodes(),
     [](const Vec2& p) { return Distance(p, {0, 0}) < 30.0 && Distance(p, {0, 0}) > 20.0; }},
    {"EmptyFigure", {}, {}, 0.0, {}, [](const Vec2&) { return false; }},
    {"CollinearLinesOnly", {{0, 0, 1, 0}, {2, 0, 5, 0}}, {}, 0.0, {}, [](const Vec2&) { return false; }},
};

class FaceFillFigures : public testing::TestWithParam<FigureCase> {};

TEST_P(FaceFillFigures, CoverExactlyTheFilledArea) {
  const FigureCase& c = GetParam();
  const test::FaceFigure figure = test::MakeFaceFigure(c.lines, c.circles);
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  double area = 0.0;
  for (const auto& t : result->triangles) {
    const double a = test::SignedArea(t);
    EXPECT_GT(a, 0.0) << "clockwise or flat triangle";
    area += a;
    EXPECT_TRUE(c.filled(test::Centroid(t)))
        << "triangle outside the area, centroid " << test::Centroid(t).x << " " << test::Centroid(t).y;
  }
  EXPECT_NEAR(area, c.area, 1e-6 * std::max(1.0, c.area));
  std::vector<std::int32_t> codes;
  for (const std::string& record : result->arcRecords) {
    codes.push_back(std::stoi(record.substr(record.rfind(' ') + 1)));
  }
  EXPECT_EQ(codes, c.codes);
  ASSERT_EQ(static_cast<std::size_t>(std::count(result->triangleRecords.begin(),
                                                 result->triangleRecords.end(), '\n')),
            result->triangles.size());
}

INSTANTIATE_TEST_SUITE_P(Table, FaceFillFigures, testing::ValuesIn(FIGURE_CASES), test::CaseName());

// Ends that miss each other or a side by less than the snap distance touch;
// the snap moves ends, so the area is near, not at, the drawn one.
struct NearCase {
  const char* name;
  Lines lines;
  double area;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

const NearCase NEAR_CASES[] = {
    {"CornersMissingByLessThanTheSnap",
     {{0, 0, 10.00004, 0}, {10, 0.00003, 10, 10}, {10, 10, 0, 10.00006}, {0, 10, 0, 0.00005}},
     100.0},
    {"TJoinsFallingShort", Join(Box(0, 0, 10, 10), {{10.00005, 2, 15, 2}, {15, 2, 15, 8}, {15, 8, 10.00005, 8}}),
     130.0},
    {"TJoinsReachingThrough", Join(Box(0, 0, 10, 10), {{9.99995, 2, 15, 2}, {15, 2, 15, 8}, {15, 8, 9.99995, 8}}),
     130.0},
    {"GapWiderThanTheSnapStaysOpen",
     Join(Box(0, 0, 10, 10), {{10.001, 2, 15, 2}, {15, 2, 15, 8}, {15, 8, 10.001, 8}}), 100.0},
};

class FaceFillNearTouches : public testing::TestWithParam<NearCase> {};

TEST_P(FaceFillNearTouches, CloseTheArea) {
  const NearCase& c = GetParam();
  const test::FaceFigure figure = test::MakeFaceFigure(c.lines);
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  double area = 0.0;
  for (const auto& t : result->triangles) {
    area += test::SignedArea(t);
  }
  EXPECT_NEAR(area, c.area, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, FaceFillNearTouches, testing::ValuesIn(NEAR_CASES), test::CaseName());

struct BadNumberCase {
  const char* name;
  Lines lines;
  std::vector<std::string> circles;
};

void PrintTo(const BadNumberCase& c, std::ostream* os) { *os << c.name; }

constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

const BadNumberCase BAD_NUMBER_CASES[] = {
    {"NotANumber", Join(Box(0, 0, 10, 10), {{NAN_VALUE, 0, 1, 1}}), {}},
    {"Infinite", Join(Box(0, 0, 10, 10), {{0, 0, INFINITE, 1}}), {}},
    {"FarBeyondTheLimit", Join(Box(0, 0, 10, 10), {{0, 0, 1e300, 1}}), {}},
    {"JustBeyondTheLimit", Join(Box(0, 0, 10, 10), {{0, 0, 0, -1.0000001e15}}), {}},
    {"CircleFarAway", Box(0, 0, 10, 10), {"ci 1e300 0 5"}},
    {"HugeRadius", Box(0, 0, 10, 10), {"ci 0 0 1e200"}},
};

class FaceFillBadNumbers : public testing::TestWithParam<BadNumberCase> {};

TEST_P(FaceFillBadNumbers, GiveNoFill) {
  const test::FaceFigure figure = test::MakeFaceFigure(GetParam().lines, GetParam().circles);
  EXPECT_FALSE(FaceFill(figure.edges, figure.arcs).has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, FaceFillBadNumbers, testing::ValuesIn(BAD_NUMBER_CASES), test::CaseName());

TEST(FaceFill, TakesCoordinatesUpToTheLimit) {
  const test::FaceFigure figure = test::MakeFaceFigure(Box(-1e15, -1e15, 1e15, 1e15));
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->triangles.size(), 2u);
}

std::string AllRecords(const FaceFillResult& result) {
  std::string text;
  for (const std::string& r : result.arcRecords) text += r;
  text += result.triangleRecords;
  return text;
}

// Crossing lines, cocircular corners and arcs: the cases where a
// triangulation may choose.
test::FaceFigure BusyFigure() {
  return test::MakeFaceFigure(Join(Join(Box(0, 0, 100, 50), StarLines()), {{-20, -20, 120, 70}, {0, 50, 100, 0}}),
                               {"ci 50 25 20", "ci 80 10 5", "ci 10 40 3 0 180 1 0"});
}

TEST(FaceFill, GivesTheSameBytesEachTime) {
  const test::FaceFigure figure = BusyFigure();
  const auto first = FaceFill(figure.edges, figure.arcs);
  const auto second = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->triangleRecords.empty());
  EXPECT_EQ(AllRecords(*first), AllRecords(*second));
}

// The bytes of the busy figure, pinned: the Windows build runs this test
// too, so it fails where the two builds compute differently. A deliberate
// change of the output changes this number.
TEST(FaceFill, GivesTheSameBytesOnEveryPlatform) {
  const test::FaceFigure figure = BusyFigure();
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const char ch : AllRecords(*result)) {
    hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211u;
  }
  EXPECT_EQ(hash, 7692221771052505624u);
}

TEST(FaceFill, OrdersArcRecordsByPieceAndTrianglesByCorners) {
  const test::FaceFigure figure = BusyFigure();
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  const auto key = [](const std::array<Vec2, 3>& t) {
    return std::make_tuple(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
  };
  for (std::size_t k = 1; k < result->triangles.size(); ++k) {
    EXPECT_LT(key(result->triangles[k - 1]), key(result->triangles[k]));
  }
  std::string records;
  for (const auto& t : result->triangles) {
    records += TriangleRecord(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
  }
  EXPECT_EQ(result->triangleRecords, records);
}

// Random lines, and lines ending where earlier ones cross (as drawing with
// a snap to crossings gives them): the triangulation then needs crossings
// computed beyond plain rounding, which CGAL 5.5 gets wrong on its own.
std::vector<Edge> LinesEndingAtCrossings(int count) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100.0;
  };
  std::vector<Edge> edges;
  for (int k = 0; k < count; ++k) {
    const double x1 = next(), y1 = next(), x2 = next(), y2 = next();
    edges.emplace_back(x1, y1, x2, y2);
  }
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(count); ++k) {
    for (std::size_t j = k + 1; j < static_cast<std::size_t>(count); j += 7) {
      const Vec2 p = edges[k].start, r = edges[k].end - edges[k].start;
      const Vec2 q = edges[j].start, s = edges[j].end - edges[j].start;
      const double den = r.x * s.y - r.y * s.x;
      const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / den;
      const double u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / den;
      if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) {
        const double x = next(), y = next();
        edges.emplace_back(x, y, p.x + t * r.x, p.y + t * r.y);
        break;
      }
    }
  }
  return edges;
}

TEST(FaceFill, KeepsCrossingsOfLinesEndingAtCrossingsInPlace) {
  const std::vector<Edge> edges = LinesEndingAtCrossings(100);
  const auto result = FaceFill(edges, {});
  ASSERT_TRUE(result.has_value());
  double area = 0.0;
  for (const auto& t : result->triangles) {
    area += test::SignedArea(t);
    for (const Vec2& corner : t) {
      ASSERT_TRUE(corner.x >= 0.0 && corner.x <= 1000.0 && corner.y >= 0.0 && corner.y <= 1000.0)
          << corner.x << " " << corner.y;
    }
  }
  EXPECT_GT(area, 0.0);
  EXPECT_LT(area, 1e6);
}

// The tangents of a hole of radius 0.05 meet 0.0707 from its centre.
TEST(FaceFill, KeepsTheTangentsOfATinyHoleAtTheHole) {
  const test::FaceFigure figure = test::MakeFaceFigure(Box(0, 0, 10, 10), {"ci 5 5 0.05"});
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  std::size_t apexes = 0;
  for (const auto& t : result->triangles) {
    for (const Vec2& corner : t) {
      const double d = Distance(corner, {5, 5});
      if (d < 1.0) {
        EXPECT_LE(d, 0.05 * std::sqrt(2.0) + 1e-12);
        apexes += d > 0.0501 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(apexes, 0u);
}

// Circles touching inside one another at a shared piece end run, within the
// snapping distance, along the same walls near the point they touch: the
// inner one stays a hole, its island a fill, as drawn (but for slivers
// within the snapping distance of that point).
TEST(FaceFill, KeepsCirclesTouchingFromInsideApart) {
  struct Case {
    Lines lines;
    std::vector<std::string> circles;
    std::function<bool(const Vec2&)> filled;
  };
  const Case cases[] = {
      {{},
       {"ci 0 0 20", "ci 14 0 6"},
       [](const Vec2& p) { return Distance(p, {0, 0}) < 20.0 && Distance(p, {14, 0}) > 6.0; }},
      {{},
       {"ci 0 0 30", "ci -18 0 12", "ci -10 0 4"},
       [](const Vec2& p) {
         return Distance(p, {0, 0}) < 30.0 &&
                (Distance(p, {-18, 0}) > 12.0 || Distance(p, {-10, 0}) < 4.0);
       }},
      // A round hole touching the outline inside one of its pieces.
      {Box(0, 0, 20, 10),
       {"ci 10 6 4 30 390 1 0"},
       [](const Vec2& p) { return InBox(p, 0, 0, 20, 10) && Distance(p, {10, 6}) > 4.0; }},
      // Touching in a chain, the middle circle's tangents cutting the face
      // between the circles into parts.
      {Box(0, 0, 12, 10),
       {"ci 2.5 7 5", "ci 6 7 1.5", "ci 6 7.5 1"},
       [](const Vec2& p) {
         const bool plate = InBox(p, 0, 0, 12, 10) || Distance(p, {2.5, 7}) < 5.0;
         return plate && (Distance(p, {6, 7}) > 1.5 || Distance(p, {6, 7.5}) < 1.0);
       }},
      // A line, or the plate's side, touching both where they touch: the
      // inner circle parts from the other two first, which run on together.
      {{{20, -10, 20, 10}},
       {"ci 0 0 20", "ci 14 0 6"},
       [](const Vec2& p) { return Distance(p, {0, 0}) < 20.0 && Distance(p, {14, 0}) > 6.0; }},
      // The plate's sides touch the larger circle, which stays a hole: a
      // touch joins nothing. The inner circle is its island.
      {Box(-20, -20, 20, 20),
       {"ci 0 0 20", "ci 14 0 6"},
       [](const Vec2& p) {
         return InBox(p, -20, -20, 20, 20) &&
                (Distance(p, {0, 0}) > 20.0 || Distance(p, {14, 0}) < 6.0);
       }},
  };
  for (const Case& c : cases) {
    const test::FaceFigure figure = test::MakeFaceFigure(c.lines, c.circles);
    const auto result = FaceFill(figure.edges, figure.arcs);
    ASSERT_TRUE(result.has_value());
    double misplaced = 0.0;
    for (const auto& t : result->triangles) {
      misplaced += c.filled(test::Centroid(t)) ? 0.0 : std::fabs(test::SignedArea(t));
    }
    EXPECT_LT(misplaced, 1e-4) << c.circles[1];
  }
}

TEST(FaceFill, WritesTheRoundHolesRecords) {
  const test::FaceFigure figure = test::MakeFaceFigure(Box(0, 0, 100, 50), {"ci 50 25 20"});
  const auto result = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(result.has_value());
  const std::vector<std::string> expected{
      "sc 50.000000 25.000000 20.000000 1.000000 0.000000 0.000000 1.570796 -1\n",
      "sc 50.000000 25.000000 20.000000 1.000000 0.000000 1.570796 1.570796 -1\n",
      "sc 50.000000 25.000000 20.000000 1.000000 0.000000 3.141593 1.570796 -1\n",
      "sc 50.000000 25.000000 20.000000 1.000000 0.000000 4.712389 1.570796 -1\n"};
  EXPECT_EQ(result->arcRecords, expected);
  ASSERT_EQ(result->triangles.size(), 12u);
  EXPECT_TRUE(result->triangleRecords.starts_with(
      "sl 0.000000 0.000000 30.000000 5.000000 30.000000 25.000000\n"));
}

}  // namespace
}  // namespace kanvo4
