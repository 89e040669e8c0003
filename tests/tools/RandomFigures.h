#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/FigureCorpus.h"

namespace kanvo4::test {

// `count` figures made from `seed` alone (own random numbers), figure i the
// same whatever the count: a plate (rectangle, rounded rectangle, disc,
// regular or random polygon) with a hole or none in each cell of a grid
// over it (round, rectangular, random polygons, concentric circles,
// islands, D shapes, slots, drill holes, hatched holes, leader lines into
// holes), hatch lines across the plate ending on its outline, tails and
// stray lines, lines sometimes in random order; half of them at "/W2" to
// "/W8".
std::vector<CorpusFigure> RandomFigures(std::size_t count, std::uint64_t seed);

}  // namespace kanvo4::test
