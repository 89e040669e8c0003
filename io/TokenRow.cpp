/*
 * Cuts a line into tokens without copying its text, reads numbers from tokens, and tells line
 * records from circle records by what the slots hold.
 */
#include "io/TokenRow.h"

#include "io/NumberScan.h"

namespace kanvo4 {

void TokenRow::Split(std::string_view line, std::string_view separator) {
  // A shorter line must not keep tokens of the previous one, which IsLineRecord would count.
  slots_.fill(std::string_view());
  std::string_view rest(line);
  if (separator.empty()) {
    slots_[0] = line;
    return;
  }
  std::size_t n = 0;
  while (true) {
    const std::size_t found = rest.find(separator);
    if (found == std::string_view::npos) {
      slots_[n] = rest;
      return;
    }
    slots_[n] = rest.substr(0, found);
    // An empty piece leaves n in place, so the next piece overwrites it and repeated separators
    // take no slot.
    if (!slots_[n].empty()) ++n;
    rest.remove_prefix(found + separator.size());
    // Stops before the next pass could write past the last slot.
    if (n == SLOT_COUNT) return;
  }
}

double TokenRow::ToDouble(std::string_view text) { return ScanDouble(text); }

std::int32_t TokenRow::ToCount(std::string_view text) {
  const std::int32_t value = ScanInt(text);
  return value != 0 ? value : HexLetterValue(text);
}

std::int32_t TokenRow::HexLetterValue(std::string_view text) {
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'f') {
    return 10 + (text[0] - 'a');
  }
  return 0;
}

bool IsLineRecord(const TokenRow& row) {
  // Split fills slots without gaps, so slot 3 filled and slot 4 empty means exactly four tokens.
  return !IsCircleRecord(row) && !row[3].empty() && row[4].empty();
}

bool IsCircleRecord(const TokenRow& row) { return row[0] == "ci"; }

}  // namespace kanvo4
