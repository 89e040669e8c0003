#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kanvo4 {

// A line split into at most 20 tokens; slots without a token are empty.
class TokenRow {
 public:
  static constexpr std::size_t SLOT_COUNT = 20;

  // Fills the slots with the non-empty pieces of `line` between occurrences
  // of `separator`; text after the 20th piece is dropped. The slots are
  // views into `line`: valid while its text lives, unchanged.
  void Split(std::string_view line, std::string_view separator);
  // A temporary's text would be gone before the slots are read.
  template <class Text>
    requires std::same_as<Text, std::string>
  void Split(Text&& line, std::string_view separator) = delete;

  std::string_view operator[](std::size_t slot) const { return slots_[slot]; }

  // atof of the text.
  static double ToDouble(std::string_view text);
  // Leading decimal integer; when it is 0, the value of a hex letter a to f.
  static std::int32_t ToCount(std::string_view text);
  // 10 to 15 for exactly "a" to "f", else 0.
  static std::int32_t HexLetterValue(std::string_view text);

 private:
  std::array<std::string_view, SLOT_COUNT> slots_;
};

// A line of exactly four tokens, the first not "ci": a straight line.
bool IsLineRecord(const TokenRow& row);

// A line whose first token is "ci": a circle or an arc.
bool IsCircleRecord(const TokenRow& row);

}  // namespace kanvo4
