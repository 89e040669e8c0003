#pragma once

#include <optional>

#include "geometry/Figure.h"
#include "geometry/FillOutput.h"

namespace kanvo4 {

// The fill engine: chains the figure's edges into closed loops, nests them,
// and peels each region's triangles off along diagonals and bridges.
class FillEngine {
 public:
  // A figure whose cost passes `budget` is not filled. The cost counts the
  // square of the figure's edges (chaining and nesting compare every edge
  // with every other) and the cube of every region's corners (RegionCost).
  explicit FillEngine(double budget) : budget_(budget) {}

  // Takes a figure as read (edges in reading order, arc pieces with fill
  // code 5). Gives per closed loop, in the order the loops closed, its "sc"
  // records, then (unless it is a hole) its "sl" records; none when the
  // figure costs more than the budget.
  std::optional<FillOutput> Run(Figure figure) const;

  // The square of the edge count, the cost before any loop is known.
  static double EdgeCost(const Figure& figure);

 private:
  double budget_;
};

}  // namespace kanvo4
