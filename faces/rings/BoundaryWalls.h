#pragma once

#include <cstdint>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "faces/plane/WallOrigins.h"
#include "faces/rings/FilledArea.h"

namespace kanvo4::faces {

// What a wall is to the filled area, seen from its fromVertex to its toVertex.
enum class WallSide : std::uint8_t {
  INNER,       // the same fill on both sides: a wall the records need not follow
  FILL_LEFT,   // filled on its left only
  FILL_RIGHT,  // filled on its right only
  PINCHED,     // the same fill on both sides, but two curves (not all straight)
               // run along it: the face pinched between them borders both
  CUTS_ONLY,   // no enclosing origin runs along it (a piece's tangents)
};

// Takes a filled area, the traced origins along its walls and the roles it
// was filled with. Gives each wall's side.
std::vector<WallSide> BoundaryWalls(const FilledArea& area, const WallOrigins& along,
                                    const std::vector<OriginRole>& roles);

// Whether every wall an enclosing origin runs along borders the fill
// (FILL_LEFT, FILL_RIGHT or PINCHED): the figure is its filled area's
// boundary and nothing more.
bool OnlyBoundary(const std::vector<WallSide>& sides);

}  // namespace kanvo4::faces
