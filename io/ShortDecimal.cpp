/*
 * Picks how many decimals a length needs, and writes numbers in fixed notation with surplus zeros
 * cut off.
 */
#include "io/ShortDecimal.h"

#include <array>
#include <charconv>
#include <string_view>

namespace kanvo4 {

int DecimalsToShow(double length) {
  double scaled = length;
  // 0.052 grows to 0.52, 5.2 and 52, which passes 10 after three steps and gives 3. Zero never
  // gets there and takes the maximum.
  for (int decimals = 0; decimals < MOST_SHOWN_DECIMALS; ++decimals) {
    if (scaled >= 10.0) {
      return decimals;
    }
    scaled *= 10.0;
  }
  return MOST_SHOWN_DECIMALS;
}

void AppendShortDecimal(std::string& out, double v, int decimals) {
  // Sign, 309 digits, point and the decimals.
  std::array<char, 320> buffer{};
  const char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed,
                    decimals)
          .ptr;
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // Without a point the zeros are significant: 100 would shrink to 1.
  if (text.find('.') != std::string_view::npos) {
    text.remove_suffix(text.size() - 1 - text.find_last_not_of('0'));
    if (text.ends_with('.')) {
      text.remove_suffix(1);
    }
  }
  // -0.00001 at four decimals is written as -0.0000 and stripped to -0.
  if (text == "-0") {
    text = "0";
  }
  out += text;
}

}  // namespace kanvo4
