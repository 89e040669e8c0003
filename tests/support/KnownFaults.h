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
// too). By the figure's name (up to its first space after the
// name's number, for the soundness list's "touching 0/67 ...") and argument.
struct KnownFaultFigure {
  std::string_view name;
  std::string_view argument;
};

inline constexpr KnownFaultFigure kKnownFaults[] = {
    {"circle-in-square-sides-split-turned-31.7", "/W8"},
    {"circle-in-square-in-plate-turned-31.7", "/W8"},
    {"bytes 5/188", "/W4"},
    {"touching 0/67", "/W4"},
    {"touching 2/70", "/W7"},
    {"bytes 3/131", ""},
};

// Whether the figure so named, with the argument, is one of them. A test
// reports such a figure's failure without failing, and fails where it is
// filled right, so that it leaves the list.
inline bool KnownFault(std::string_view name, std::string_view argument) {
  for (const KnownFaultFigure& fault : kKnownFaults) {
    const bool named = name.starts_with(fault.name) &&
                       (name.size() == fault.name.size() || name[fault.name.size()] == ' ');
    if (named && argument == fault.argument) return true;
  }
  return false;
}

}  // namespace kanvo4::test
