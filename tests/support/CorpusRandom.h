#pragma once

#include <cstdint>

namespace kanvo4::test {

// SplitMix64: the same numbers from every standard library.
class CorpusRandom {
 public:
  explicit CorpusRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // In [low, high).
  double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }
  // In [0, count), count > 0.
  std::uint64_t Below(std::uint64_t count) { return Next() % count; }

 private:
  std::uint64_t state_;
};

}  // namespace kanvo4::test
