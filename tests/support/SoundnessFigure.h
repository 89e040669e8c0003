#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kanvo4::test {

// Byte strings turned into small figures, for the soundness fuzzer and the
// fixed soundness list of the tests, which must decode them alike.
//
// Input layout (a missing byte reads as 0):
//   byte 0   low four bits n: "/Wn" for n from 1 to 8, no argument otherwise;
//            bit 4: coordinates on a grid of 0.5 units, else of 1 unit;
//            0xFF: the figure as written (see below)
//   then at most 12 elements, each an op byte and its parameter bytes. Bit 7
//   of the op byte moves the element off the grid: one more byte seeds
//   full-precision offsets below half a unit. Points (x y) take a byte each,
//   a grid value from 0 to 20; r is a radius from 0.5 to 8, a an angle in
//   steps of 15 degrees, i picks an earlier end or line (a point when there
//   is none), g % 8 a gap from kGaps, its bit 3 the side of the line, or its
//   bits 3 to 5 the direction from the end.
//     op % 11   parameters      element
//     0         x y x y         line
//     1         x y r           circle
//     2         x y r a a t     arc from a to a, tilted by t / 4 % 12 * 30 degrees
//                               when t % 4 == 0
//     3         k, k + 3 points closed polygon of 3 to 6 corners (may cross)
//     4         x y s           square of side 1 to 8 (0.5 grid) or 2 to 16
//     5         x y s f         two squares touching at their corner (x y)
//     6         x y r a w f     D shape: an arc of w (up to half a turn) and its chord
//     7         i x y           line from an earlier end (lines meeting at ends)
//     8         i i             line joining two earlier ends
//     9         i t g x y       line from near (or at) a point inside an earlier line
//     10        i g x y         line from near (or at) an earlier end
//   Bit 6 of the op byte makes a circle, arc or D shape elliptic: the
//   circle flattened by a ratio across a tilt, "x y r k t" a whole ellipse
//   (0 to 360), "x y r a a t k" an elliptic arc, "x y r a w f k t" a half
//   ellipse or less on its chord. k % 16 picks a ratio from kRatios (below
//   and above 1, down to 0.0001, "1.0" and "1.000000" as circles, a random
//   one off the grid), t a tilt in steps of 15 degrees (any off the grid).
//
// A figure as written: byte 0 is 0xFF, the low four bits of byte 1 give
// the argument as above, and the bytes after it are the temp.txt text
// itself. Such seeds carry figures whose numbers the grid cannot hold (a
// line ending on a circle in full precision, negative coordinates). Only
// lines of four numbers and "ci" lines of three or seven are kept, each
// number a plain decimal below 10^7, its tokens joined by single spaces
// and ended by CR LF: a seed changed by the fuzzer is still a figure the
// checker reads as the program does. Bits 5 to 7 of byte 0 mean nothing
// otherwise, so no figure of the elements above is lost to the mark (0x1F
// draws what 0xFF drew before).
struct SoundnessFigure {
  std::string text;      // temp.txt bytes
  std::string argument;  // "/W1" to "/W8", or empty
};

inline constexpr std::uint8_t kFigureAsWritten = 0xFF;

// Fewer samples than the corpus test's: enough to see a missing triangle
// in a figure of a dozen elements, quick enough for thousands of fills.
inline constexpr std::size_t kSoundnessSamples = 30000;

SoundnessFigure DecodeSoundnessFigure(std::span<const std::uint8_t> bytes);

}  // namespace kanvo4::test
