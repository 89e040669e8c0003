#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/Edge.h"

namespace kanvo4::bench {

// Segments as a triangulation takes them in bulk: each distinct end once
// and each segment as the pair of its ends' indices. Ends are told apart as
// the fill job tells them apart, on the tolerance grid: the ends of a
// circle's last chord and its first meet, though their sines differ in the
// last bits. A cell's point is its smallest end. Segments whose ends share
// a cell are left out.
struct IndexedSegments {
  std::vector<std::pair<double, double>> points;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
};

IndexedSegments IndexSegments(const std::vector<Edge>& edges);

}  // namespace kanvo4::bench
