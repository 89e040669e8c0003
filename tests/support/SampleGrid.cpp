/*
 * Lays a grid of square cells over a box and converts both ways between cell indices and sample
 * coordinates. The constructor fixes step, origin and counts; X and Y go from index to place, and
 * Within inverts them for both axes.
 */
#include "support/SampleGrid.h"

#include <algorithm>
#include <cmath>

namespace kanvo4::test {

namespace {

// Both offsets stay below 1, so a sample lies in its own cell, and they differ, so it is on
// neither diagonal of that cell.
constexpr double kOffsetX = 0.5 + 0.1234567891;
constexpr double kOffsetY = 0.5 + 0.2718281828 * 0.5;
constexpr double kMargin = 2.0;  // cells beyond the box on every side

std::size_t Cells(double length, double step) {
  return static_cast<std::size_t>(std::ceil(length / step) + 2.0 * kMargin);
}

}  // namespace

SampleGrid::SampleGrid(const Point& low, const Point& high, std::size_t samples) {
  const double width = std::max(high.x - low.x, 0.0);
  const double height = std::max(high.y - low.y, 0.0);
  const double scale = std::max({width, height, 1e-9});
  // The floor keeps the step above zero for a flat box: width 10, height 0 and 100 samples give
  // area 1, step 0.1, 104 columns and 4 rows.
  const double area = std::max(width * height, scale * scale / static_cast<double>(samples));
  step_ = std::sqrt(area / static_cast<double>(std::max<std::size_t>(samples, 1)));
  columns_ = Cells(width, step_);
  rows_ = Cells(height, step_);
  x0_ = low.x - kMargin * step_;
  y0_ = low.y - kMargin * step_;
}

double SampleGrid::X(std::size_t column) const {
  return x0_ + (static_cast<double>(column) + kOffsetX) * step_;
}

double SampleGrid::Y(std::size_t row) const {
  return y0_ + (static_cast<double>(row) + kOffsetY) * step_;
}

SampleGrid::Range SampleGrid::Within(double low, double high, double origin, double offset,
                                     std::size_t count) const {
  const double limit = static_cast<double>(count);
  // With origin 0, step 1 and offset 0.5, the range 1 to 3 gives first 1 and last 2, the samples
  // at 1.5 and 2.5.
  const double first = std::ceil((low - origin) / step_ - offset);
  const double last = std::floor((high - origin) / step_ - offset);
  // Clamped as doubles first: far-off values must not be cast.
  if (!(first <= last) || last < 0.0 || first >= limit) return {};
  return {static_cast<std::size_t>(std::max(first, 0.0)),
          static_cast<std::size_t>(std::min(last + 1.0, limit))};
}

SampleGrid::Range SampleGrid::ColumnsWithin(double low, double high) const {
  return Within(low, high, x0_, kOffsetX, columns_);
}

SampleGrid::Range SampleGrid::RowsWithin(double low, double high) const {
  return Within(low, high, y0_, kOffsetY, rows_);
}

}  // namespace kanvo4::test
