#pragma once

#include <cstdint>

namespace kanvo4 {

// Edge that belongs to no arc piece.
inline constexpr std::int32_t NO_ARC = 9999;

// Edge kinds; during triangulation the kind also counts uses down by 10.
inline constexpr std::int32_t EDGE_BOUNDARY = 11;
inline constexpr std::int32_t EDGE_DIAGONAL = 20;

inline constexpr std::int32_t LOOP_PLAIN = 0;
inline constexpr std::int32_t LOOP_HOLE = 1;
inline constexpr std::int32_t LOOP_OUTER = 2;

// Coordinate value that marks parallel (x) and coincident (x and y) lines.
inline constexpr double NO_POINT = 9999999999.0;

// The line intersection's parallel tests: an edge less wide than this is
// steep, and parallel lines closer than this are one line.
inline constexpr double STEEP_EXTENT = 0.01;
inline constexpr double SAME_LINE_GAP = 0.01;

}  // namespace kanvo4
