/*
 * Reads a field as a number only if the number fills it completely, and leaves the caller's value
 * unchanged on failure.
 */
#include "preview/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kanvo4::preview {

namespace {

// The whole field, nothing before or after it, as one number.
template <typename Number>
bool ParseWhole(std::string_view field, Number& value) {
  const char* const end = field.data() + field.size();
  Number parsed{};
  const auto [stop, error] = std::from_chars(field.data(), end, parsed);
  // "12abc" parses as 12 but stops before the end, so it is refused.
  if (field.empty() || error != std::errc() || stop != end) return false;
  value = parsed;
  return true;
}

}  // namespace

bool ParseFiniteNumber(std::string_view field, double& value) {
  double parsed = 0.0;
  // from_chars accepts "inf" and "nan" for a double, so finiteness needs its own test.
  if (!ParseWhole(field, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool ParseInteger(std::string_view field, std::int32_t& value) { return ParseWhole(field, value); }

}  // namespace kanvo4::preview
