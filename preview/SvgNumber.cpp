#include "preview/SvgNumber.h"

#include <array>
#include <charconv>

namespace kanvo4::preview {

std::string SvgNumber(double value) {
  std::array<char, 32> buffer{};
  // Adding 0 turns -0 into 0 and leaves every other value as it is.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

std::string SvgPoint(Vec2 p) { return SvgNumber(p.x) + "," + SvgNumber(-p.y); }

}  // namespace kanvo4::preview
