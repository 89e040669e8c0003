#pragma once

#include <string>

#include "geometry/Vec2.h"

namespace kanvo4::preview {

// The shortest text that reads back as `value`, whatever the locale;
// negative zero is written as 0.
std::string SvgNumber(double value);

// "x,y" in picture coordinates: the drawing's y turned downwards.
std::string SvgPoint(Vec2 p);

}  // namespace kanvo4::preview
