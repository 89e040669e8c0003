#pragma once

#include <string>
#include <vector>

#include "geometry/Figure.h"

namespace kanvo4 {

// What the fill engine made of a figure.
struct EngineFill {
  // Per closed loop, in the order the loops closed: its "sc" records, then
  // (unless it is a hole) its "sl" records.
  std::vector<std::string> records;
  // A region had more corners than can be cut; no records then.
  bool regionTooLarge = false;
};

// The fill engine: chains the figure's edges into closed loops, nests them,
// and peels each region's triangles off along diagonals and bridges.
class FillEngine {
 public:
  // Takes a figure as read (edges in reading order, arc pieces with fill
  // code 5). Gives the records of its loops.
  EngineFill Run(Figure figure) const;
};

}  // namespace kanvo4
