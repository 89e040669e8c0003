#include "fill/FillsNothing.h"

#include <charconv>
#include <cstddef>

namespace kanvo4 {

namespace {

// Field `index` (1 for the first number) of an "sc" record reads as zero.
bool ZeroField(std::string_view record, int index) {
  std::size_t at = 0;
  for (int k = 0; k < index; ++k) {
    at = record.find(' ', at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  double value = 1.0;
  const char* end = record.data() + record.size();
  std::from_chars(record.data() + at, end, value);
  return value == 0.0;
}

}  // namespace

bool FillsNothing(std::string_view record) { return ZeroField(record, 3) || ZeroField(record, 7); }

}  // namespace kanvo4
