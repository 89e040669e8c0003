/*
 * Passes angles in radians to the standard library's sine and cosine.
 */
#include "engine/Trigonometry.h"

#include <cmath>

namespace kanvo4 {

double Sine(double radians) { return std::sin(radians); }

double Cosine(double radians) { return std::cos(radians); }

}  // namespace kanvo4
