/*
 * Converts packed integer colours to bytes and bytes to hex text, and picks black or white to
 * stand out on a colour.
 */
#include "preview/FillColour.h"

namespace kanvo4::preview {

namespace {

std::uint8_t ByteOf(std::int32_t packed, int shift) {
  return static_cast<std::uint8_t>((packed >> shift) & 0xFF);
}

}  // namespace

std::optional<FillColour> UnpackColour(std::int32_t packed) {
  // Tested before the range, because this value lies above the largest packed colour and would
  // otherwise be refused.
  if (packed == USE_HOST_COLOUR) return NEUTRAL_GREY;
  if (packed < 0 || packed > LARGEST_PACKED_COLOUR) return std::nullopt;
  return FillColour{ByteOf(packed, 0), ByteOf(packed, 8), ByteOf(packed, 16)};
}

std::string HexText(FillColour colour) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text = "#";
  for (const std::uint8_t byte : {colour.red, colour.green, colour.blue}) {
    text.push_back(DIGITS[byte >> 4]);
    text.push_back(DIGITS[byte & 0x0F]);
  }
  return text;
}

FillColour ContrastingColour(FillColour colour) {
  // Rough perceived brightness (weights of the sRGB luma), 0 to 255000.
  const int brightness = 299 * colour.red + 587 * colour.green + 114 * colour.blue;
  // The grey 128, 128, 128 gives exactly 128000, which is not above the limit, so it gets white.
  return brightness > 128000 ? FillColour{0, 0, 0} : FillColour{0xFF, 0xFF, 0xFF};
}

}  // namespace kanvo4::preview
