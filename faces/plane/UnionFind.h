#pragma once

#include <cstddef>
#include <vector>

namespace kanvo4::faces {

// Disjoint sets of the numbers 0 .. size-1, joined by Unite. Find gives one
// member of each set as its name; names change only when sets are joined.
class UnionFind {
 public:
  explicit UnionFind(std::size_t size);

  std::size_t Find(std::size_t element);
  void Unite(std::size_t a, std::size_t b);

 private:
  std::vector<std::size_t> parent_;
  std::vector<std::size_t> size_;
};

}  // namespace kanvo4::faces
