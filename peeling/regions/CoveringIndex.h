#pragma once

#include <cstddef>
#include <vector>

#include "geometry/Edge.h"

namespace kanvo4 {

// The reference edges of a covering test, sorted by where their lines cross
// the y axis (or, for steep edges, by the x of their start). Two lines are
// taken as one only when that value differs by less than 0.01, so a
// candidate needs to be compared with the references of nearby value alone.
// Edges whose value is no finite number are compared with every candidate.
class CoveringIndex {
 public:
  explicit CoveringIndex(const std::vector<Edge>& references);

  // Positions of the references that may lie on the candidate's line: every
  // one that does, and some that do not.
  void Nearby(const Edge& candidate, std::vector<std::size_t>& positions) const;

 private:
  struct Entry {
    double value;
    std::size_t position;
  };

  static void AddWindow(const std::vector<Entry>& sorted, double value,
                        std::vector<std::size_t>& positions);

  std::vector<Entry> byIntercept_;
  std::vector<Entry> byStartX_;
  std::vector<std::size_t> anyIntercept_;
  std::vector<std::size_t> anyStartX_;
};

}  // namespace kanvo4
