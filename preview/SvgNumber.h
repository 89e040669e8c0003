#pragma once

#include <string>

#include "preview/Point.h"

namespace kanvo4::preview {

// The shortest text that reads back as `value`, whatever the locale;
// negative zero is written as 0.
std::string SvgNumber(double value);

// "x,y" in picture coordinates: the drawing's y turned downwards.
std::string SvgPoint(Point p);

}  // namespace kanvo4::preview
