#include "fill/FillFigure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faces/FaceFigure.h"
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

}  // namespace
}  // namespace kanvo4
