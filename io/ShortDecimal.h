#pragma once

#include <string>

namespace kanvo4 {

// Most decimals a length is shown with: the drawing's grid of 0.0001.
inline constexpr int MOST_SHOWN_DECIMALS = 4;

// The fewest decimals, up to MOST_SHOWN_DECIMALS, that show `length`
// (>= 0) with two digits: 0.05 and 0.052 take three, 1.5 one, 12 none.
int DecimalsToShow(double length);

// Appends v rounded to `decimals` decimals (0 to MOST_SHOWN_DECIMALS) as a
// CAD user reads it: no trailing zeros, no bare point, "-0" as "0".
void AppendShortDecimal(std::string& out, double v, int decimals);

}  // namespace kanvo4
