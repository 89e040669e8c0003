#pragma once

namespace kanvo4 {

// Sine and cosine of an angle in radians, computed the same way on every
// platform so that arc points, and so the output bytes, never depend on
// the C runtime's mathematical library.
double Sine(double radians);
double Cosine(double radians);

}  // namespace kanvo4
