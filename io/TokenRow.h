#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kanvo4 {

// A line split into at most 20 tokens; slots without a token are empty.
class TokenRow {
 public:
  static constexpr std::size_t SLOT_COUNT = 20;

  // Fills the slots with the non-empty pieces of `line` between occurrences
  // of `separator`; text after the 20th piece is dropped.
  void Split(std::string_view line, std::string_view separator);

  const std::string& operator[](std::size_t slot) const { return slots_[slot]; }

  // atof of the text.
  static double ToDouble(std::string_view text);
  // Leading decimal integer; when it is 0, the value of a hex letter a to f.
  static std::int32_t ToCount(std::string_view text);
  // 10 to 15 for exactly "a" to "f", else 0.
  static std::int32_t HexLetterValue(std::string_view text);

 private:
  std::array<std::string, SLOT_COUNT> slots_;
};

// A line of exactly four tokens, the first not "ci": a straight line.
bool IsLineRecord(const TokenRow& row);

// A line whose first token is "ci": a circle or an arc.
bool IsCircleRecord(const TokenRow& row);

}  // namespace kanvo4
