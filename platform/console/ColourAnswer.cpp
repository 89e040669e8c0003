/*
 * Turns one typed line into a ColourAnswer by trying its readings in a fixed order: cancel, hex
 * colour, decimal triple, custom colour number. The hex and decimal readers write the answer only
 * on success, so a failed attempt leaves the default Unreadable in place for the next reading or
 * for the caller.
 */
#include "platform/console/ColourAnswer.h"

#include <charconv>
#include <vector>

#include "platform/ColourValue.h"

namespace kanvo4 {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole text as a number in `base`, or -1.
int WholeNumber(std::string_view text, int base) {
  // The end check refuses partly numeric text: "12x" stops at the x and gives -1.
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

ColourAnswer Colour(std::int32_t value) { return {ColourAnswer::Kind::Colour, value, 0}; }

bool ReadHex(std::string_view text, ColourAnswer& answer) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return false;
  // from_chars accepts a minus sign, so without this check the pair "-1" would pass as a number.
  for (const char c : text) {
    if (!IsHexDigit(c)) return false;
  }
  // "#FF8000" gives red 255, green 128, blue 0, packed as 255 + 128 * 256 = 33023.
  answer = Colour(PackRgb(WholeNumber(text.substr(0, 2), 16), WholeNumber(text.substr(2, 2), 16),
                          WholeNumber(text.substr(4, 2), 16)));
  return true;
}

bool ReadDecimalTriple(std::string_view text, ColourAnswer& answer) {
  std::vector<int> parts;
  std::size_t i = 0;
  while (i < text.size()) {
    // Separators are skipped one by one, so "1,,2 3" reads like "1 2 3".
    if (text[i] == ' ' || text[i] == ',' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
    const int value = WholeNumber(text.substr(i, j - i), 10);
    // A fourth number fails here, before it is stored; too few are caught after the loop.
    if (value < 0 || value > 255 || text[i] == '+' || parts.size() == 3) return false;
    parts.push_back(value);
    i = j;
  }
  if (parts.size() != 3) return false;
  answer = Colour(PackRgb(parts[0], parts[1], parts[2]));
  return true;
}

}  // namespace

ColourAnswer ReadColourAnswer(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text == "q" || text == "Q") return {ColourAnswer::Kind::Cancel, 0, 0};
  ColourAnswer answer;
  if (ReadHex(text, answer) || ReadDecimalTriple(text, answer)) return answer;
  // At most two characters count: "07" is custom colour 7, while "007" stays unreadable.
  const int number = text.size() <= 2 ? WholeNumber(text, 10) : -1;
  if (number >= 1 && number <= 16) return {ColourAnswer::Kind::CustomColour, 0, number};
  return answer;
}

}  // namespace kanvo4
