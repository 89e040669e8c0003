#pragma once

#include <cstddef>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// Square cells over a box, one sample per cell, set off from the cell
// centre by odd fractions so that samples do not fall onto round
// coordinates (and so onto the sides of the figure or of its triangles).
class SampleGrid {
 public:
  // About `samples` cells over the box from `low` to `high`, plus a margin.
  SampleGrid(const Point& low, const Point& high, std::size_t samples);

  std::size_t Columns() const { return columns_; }
  std::size_t Rows() const { return rows_; }
  std::size_t Size() const { return columns_ * rows_; }
  double CellArea() const { return step_ * step_; }

  Point At(std::size_t column, std::size_t row) const { return {X(column), Y(row)}; }
  double X(std::size_t column) const;
  double Y(std::size_t row) const;

  // Half-open index ranges of the columns with X in [low, high] (rows:
  // Y in [low, high]); empty when the range misses the grid.
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  Range ColumnsWithin(double low, double high) const;
  Range RowsWithin(double low, double high) const;

 private:
  Range Within(double low, double high, double origin, double offset, std::size_t count) const;

  double x0_ = 0.0;
  double y0_ = 0.0;
  double step_ = 1.0;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
};

}  // namespace kanvo4::test
