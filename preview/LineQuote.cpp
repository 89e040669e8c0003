/*
 * Cleans and shortens file text for use in error messages.
 */
#include "preview/LineQuote.h"

namespace kanvo4::preview {

namespace {

constexpr std::size_t LONGEST_QUOTE = 120;

}  // namespace

std::string QuotedLine(std::string_view line) {
  std::string text;
  for (const char c : line.substr(0, LONGEST_QUOTE)) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare below 0x20 and
    // become '?'.
    const auto byte = static_cast<unsigned char>(c);
    text.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
  if (line.size() > LONGEST_QUOTE) text += "...";
  return text;
}

}  // namespace kanvo4::preview
