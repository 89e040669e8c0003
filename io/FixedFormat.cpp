#include "io/FixedFormat.h"

#include <array>
#include <charconv>

namespace kanvo4 {

void AppendFixed(std::string& out, double v) {
  // Room for the 309 integer digits of the largest double plus decimals.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 6);
  out.append(buffer.data(), result.ptr);
}

void AppendInt(std::string& out, std::int32_t v) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  out.append(buffer.data(), result.ptr);
}

}  // namespace kanvo4
