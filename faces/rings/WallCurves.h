#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kanvo4::faces {

inline constexpr std::int32_t NO_CURVE = -1;

// The curves (one number per circle, and per line) whose segments run along
// a wall: up to MAX_PINCHED of them, in increasing order, and whether more.
struct WallCurves {
  static constexpr std::size_t MAX_PINCHED = 4;
  std::array<std::int32_t, MAX_PINCHED> curves{};
  std::size_t count = 0;
  bool more = false;

  void Add(std::int32_t curve);
  bool operator==(const WallCurves& other) const;
  bool Has(std::int32_t curve) const;
};

}  // namespace kanvo4::faces
