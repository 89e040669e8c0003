#include "preview/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kanvo4::preview {

bool ParseFiniteNumber(std::string_view field, double& value) {
  const char* const end = field.data() + field.size();
  double parsed = 0.0;
  const auto [stop, error] = std::from_chars(field.data(), end, parsed);
  if (field.empty() || error != std::errc() || stop != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool ParseInteger(std::string_view field, std::int32_t& value) {
  const char* const end = field.data() + field.size();
  std::int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(field.data(), end, parsed);
  if (field.empty() || error != std::errc() || stop != end) return false;
  value = parsed;
  return true;
}

}  // namespace kanvo4::preview
