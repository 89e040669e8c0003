#include "fill/FillFigure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "faces/FaceFigure.h"
#include "faces/FaceFill.h"
#include "fill/CirclesOnly.h"
#include "fill/TilesExactly.h"
#include "peeling/FillEngine.h"

namespace kanvo4 {
namespace {

Figure FigureOf(const test::Lines& lines, const std::vector<std::string>& circles) {
  test::FaceFigure read = test::MakeFaceFigure(lines, circles);
  return Figure{read.edges, read.arcs};
}

bool AnyRecordStarting(const std::vector<std::string>& records, const std::string& start) {
  for (const std::string& record : records) {
    if (record.starts_with(start)) return true;
  }
  return false;
}

// Arc records that fill nothing do not make the peeling engine's right fill
// give way: its bytes stay.
TEST(FillFigure, RecordsOfNoAreaKeepThePeelingOutput) {
  const test::Lines square = test::Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  for (const char* circle : {"ci 5 5 0", "ci 5 5 2 30 30 1 0"}) {
    const Figure figure = FigureOf(square, {circle});
    const FillOutput peeled = *FillEngine(PEELING_BUDGET).Run(figure);
    const FillOutput chosen = FillFigure(figure);
    EXPECT_EQ(chosen.records, peeled.records) << circle;
  }
  const FillOutput withDot = *FillEngine(PEELING_BUDGET).Run(FigureOf(square, {"ci 5 5 0"}));
  EXPECT_TRUE(AnyRecordStarting(withDot.records, "sc 5.000000 5.000000 0.000000"));
}

// The peeling engine skips ellipses: a plate with an elliptic hole is the
// face engine's, with the ellipse's own records.
TEST(FillFigure, AFigureWithAnEllipseIsTheFaceEngines) {
  const test::Lines plate = test::Closed({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  const Figure figure = FigureOf(plate, {"ci 50 30 20 0 360 0.5 30"});
  const FillOutput chosen = FillFigure(figure);
  EXPECT_TRUE(AnyRecordStarting(chosen.records, "sc 50.000000 30.000000 20.000000 0.500000 0.523599"));
  const std::optional<FaceFillResult> faces = FaceFill(figure.edges, figure.arcs);
  ASSERT_TRUE(faces);
  EXPECT_TRUE(TilesExactly(chosen.triangles, faces->triangles));
}

// What the peeling engine reads of a figure: its circles and lines, the
// circles' pieces renumbered as if the ellipse had never been there.
TEST(FillFigure, ThePeelingEngineReadsTheCirclesOnly) {
  const Figure figure = FigureOf({{0, 0, 5, 5}}, {"ci 0 0 10 0 90 0.5 0", "ci 3 3 1"});
  ASSERT_TRUE(HasEllipses(figure));
  const Figure circles = CirclesOnly(figure);
  EXPECT_FALSE(HasEllipses(circles));
  ASSERT_EQ(circles.arcs.size(), 4u);
  EXPECT_EQ(circles.edges.size(), 5u);
  std::vector<std::int32_t> named;
  for (const Edge& edge : circles.edges) {
    if (edge.arcIndex != NO_ARC) named.push_back(edge.arcIndex);
  }
  EXPECT_EQ(named, (std::vector<std::int32_t>{0, 1, 2, 3}));
  for (std::size_t p = 0; p < circles.arcs.size(); ++p) {
    EXPECT_EQ(circles.arcs[p].chord.arcIndex, static_cast<std::int32_t>(p));
    EXPECT_TRUE(circles.arcs[p].chord == circles.edges[p + 1]);
  }
}

}  // namespace
}  // namespace kanvo4
