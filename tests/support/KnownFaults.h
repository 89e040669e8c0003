#pragma once

#include <string_view>

namespace kanvo4::test {

// Figures of the touching tests the program still fills wrongly: curves
// that touch along a stretch of walls that refinement pulled together and
// the pinch repair cannot open (a round hole in a square whose sides are
// split at the touches, turned, at /W7 and /W8; two holes touching each
// other and a split side at /W4; a needle ellipse whose tip rests on a
// side; two circles touching from inside where a square's corner and a
// line end on their point of touch, filled so before touches were split
// too). By a part of the figure's name (the bytes of a soundness list
// figure, which stay its own when seeds are added) and its argument.
struct KnownFaultFigure {
  std::string_view named;
  std::string_view argument;
};

inline constexpr KnownFaultFigure kKnownFaults[] = {
    {"circle-in-square-sides-split-turned-31.7", "/W8"},
    {"circle-in-square-in-plate-turned-31.7", "/W8"},
    {"circle-in-square-sides-split-turned-231.68768476952374-scaled-15.051088798283761", "/W7"},
    {"two-holes-touching-a-side-equal-side-split-turned-207.85527001381345-scaled-0.44221685734768046",
     "/W4"},
    {"(bytes f46b8db0233b702310d990bdbd48f220795f3e01515bfa4f)", "/W4"},
    {"(bytes 000418ff0101030025080c26f90000178601ff01030340)", ""},
};

// Whether the figure so named, with the argument, is one of them. A test
// reports such a figure's failure without failing, and fails where it is
// filled right, so that it leaves the list.
inline bool KnownFault(std::string_view name, std::string_view argument) {
  for (const KnownFaultFigure& fault : kKnownFaults) {
    if (name.find(fault.named) != std::string_view::npos && argument == fault.argument) return true;
  }
  return false;
}

}  // namespace kanvo4::test
