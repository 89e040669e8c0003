#include "faces/plane/UnionFind.h"

#include <numeric>
#include <utility>

namespace kanvo4::faces {

UnionFind::UnionFind(std::size_t size) : parent_(size), size_(size, 1) {
  std::iota(parent_.begin(), parent_.end(), std::size_t{0});
}

// Path halving: every visited element skips to its grandparent.
std::size_t UnionFind::Find(std::size_t element) {
  while (parent_[element] != element) {
    parent_[element] = parent_[parent_[element]];
    element = parent_[element];
  }
  return element;
}

// The smaller set hangs below the larger, which keeps every path short.
void UnionFind::Unite(std::size_t a, std::size_t b) {
  a = Find(a);
  b = Find(b);
  if (a == b) {
    return;
  }
  if (size_[a] < size_[b]) {
    std::swap(a, b);
  }
  parent_[b] = a;
  size_[a] += size_[b];
}

}  // namespace kanvo4::faces
