#pragma once

#include <string>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Triangle.h"

namespace kanvo4 {

// The records of a fill after the colour record, each with its newline (an
// entry may hold many records), and the corners of its "sl" records, in the
// same order.
struct FillOutput {
  std::vector<std::string> records;
  std::vector<Triangle> triangles;
  // The pieces of its "sc" records with their fill codes, in the same
  // order: what the records stand for, to compare fills by.
  std::vector<ArcRecord> arcs;
};

}  // namespace kanvo4
