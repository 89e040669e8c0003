#pragma once

namespace kanvo4 {

// Sine and cosine of an angle in radians, computed the same way on every
// platform so that arc points, and so the output bytes, never depend on
// the C runtime's mathematical library. The results are correctly rounded
// unless the exact value lies within about 2^-80 (relative) of halfway
// between two doubles; every finite argument, however large, is reduced
// exactly. Sine keeps the sign of zero; NaN and infinities give NaN.
double Sine(double radians);
double Cosine(double radians);

}  // namespace kanvo4
