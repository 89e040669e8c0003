/*
 * Turns the leading number of a text into a double or a 32-bit integer. A Cursor walks the text,
 * and ScanDouble collects the digit runs in DecimalParts. It tries FastMagnitude first, then lets
 * from_chars read the digits in place, or a rewritten copy when the exponent marker is d or D. The
 * sign is held back and applied to the finished magnitude.
 */
#include "io/NumberScan.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace kanvo4 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A read position over borrowed text. The views from TakeDigits point into that text and are valid
// while it lives.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // Past the end this gives NUL, which is no digit, space, sign or marker, so the scanning loops
  // stop there without checking lengths. Skip has no such check: peek before skipping.
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  void Skip(std::size_t count = 1) { pos_ += count; }
  std::size_t Position() const { return pos_; }
  void SkipSpace() {
    while (IsCSpace(Peek())) Skip();
  }
  // Returns true for a minus sign; consumes either sign.
  bool TakeSign() {
    const char c = Peek();
    if (c == '+' || c == '-') {
      Skip();
      return c == '-';
    }
    return false;
  }
  std::string_view TakeDigits() {
    const std::size_t first = pos_;
    while (IsDigit(Peek())) Skip();
    return text_.substr(first, pos_ - first);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The digit runs without point, marker or signs. An empty exponent means the number has none.
struct DecimalParts {
  std::string_view whole;
  std::string_view fraction;
  bool exponentNegative = false;
  std::string_view exponent;
};

// Exponent value for deciding overflow against underflow; saturates early.
long long SaturatedExponent(const DecimalParts& parts) {
  long long value = 0;
  for (const char c : parts.exponent) {
    // Stops growing at nine digits, so long exponents cannot overflow: 1234567890123 stays at
    // 123456789.
    value = value < 100000000 ? value * 10 + (c - '0') : value;
  }
  return parts.exponentNegative ? -value : value;
}

// from_chars leaves out-of-range results to us: the decimal order of the
// first significant digit tells an infinity from a zero.
double OutOfRangeMagnitude(const DecimalParts& parts) {
  // Power of ten of the first whole digit, lowered below by one for each leading zero. "1e400"
  // gives 0 + 400, an infinity; "0.001e-400" gives 0 - 3 - 400, a zero.
  long long order = static_cast<long long>(parts.whole.size()) - 1;
  std::size_t lead = 0;
  const std::string digits = std::string(parts.whole) + std::string(parts.fraction);
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  order -= static_cast<long long>(lead);
  return order + SaturatedExponent(parts) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double ConvertMagnitude(const DecimalParts& parts) {
  std::string number;
  // The 4 spare characters are for a supplied "0", the point and "e-".
  number.reserve(parts.whole.size() + parts.fraction.size() + parts.exponent.size() + 4);
  number.append(parts.whole.empty() ? "0" : parts.whole);
  if (!parts.fraction.empty()) number.append(".").append(parts.fraction);
  if (!parts.exponent.empty()) {
    // Writes the marker as e whatever the text had: "1.5d3" becomes "1.5e3".
    number.append(parts.exponentNegative ? "e-" : "e").append(parts.exponent);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::general);
  static_cast<void>(end);
  if (error == std::errc::result_out_of_range) return OutOfRangeMagnitude(parts);
  return error == std::errc() ? value : 0.0;
}

// The number as it stands in the text, where its exponent marker (if any)
// is one from_chars reads: the same digits, so the same value.
double ConvertInPlace(std::string_view text, std::size_t start, std::size_t end,
                      const DecimalParts& parts) {
  double value = 0.0;
  const auto [last, error] = std::from_chars(text.data() + start, text.data() + end, value,
                                             std::chars_format::general);
  if (error == std::errc::result_out_of_range) return OutOfRangeMagnitude(parts);
  // If from_chars stops short of the scanned end, the rebuilt text is converted instead.
  if (error != std::errc() || last != text.data() + end) return ConvertMagnitude(parts);
  return value;
}

// Clinger's fast path: a decimal without exponent whose digits make at most
// 2^53, over a power of ten of at most 22, is a quotient of two exact
// doubles; the one correctly rounded division gives what from_chars gives.
// Drawing coordinates are nearly always such numbers.
bool FastMagnitude(const DecimalParts& parts, double& value) {
  constexpr std::size_t MOST_DIGITS = 19;  // 10^19 < 2^64
  static constexpr double POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // At most 19 digits keep the sum below from overflowing 64 bits; leading zeros count towards
  // them.
  if (!parts.exponent.empty() || parts.whole.size() + parts.fraction.size() > MOST_DIGITS ||
      parts.fraction.size() >= std::size(POWERS)) {
    return false;
  }
  std::uint64_t digits = 0;
  for (const std::string_view part : {parts.whole, parts.fraction}) {
    for (const char c : part) {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  // Up to 2^53 each whole number is exact as a double; above it the conversion could round before
  // the division rounds again.
  if (digits > (std::uint64_t{1} << 53)) {
    return false;
  }
  // For "12.50" this is 1250 / 100 = 12.5.
  value = static_cast<double>(digits) / POWERS[parts.fraction.size()];
  return true;
}

}  // namespace

double ScanDouble(std::string_view text) {
  Cursor cursor(text);
  cursor.SkipSpace();
  const bool negative = cursor.TakeSign();
  const std::size_t start = cursor.Position();
  DecimalParts parts;
  parts.whole = cursor.TakeDigits();
  if (cursor.Peek() == '.') {
    cursor.Skip();
    parts.fraction = cursor.TakeDigits();
  }
  // Without a digit, as in "-" or ".", the result is plain zero and the sign is dropped; "-0" does
  // give a negative zero.
  if (parts.whole.empty() && parts.fraction.empty()) return 0.0;
  const char marker = cursor.Peek();
  if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
    const char sign = cursor.Peek(1);
    const std::size_t signWidth = (sign == '+' || sign == '-') ? 1 : 0;
    // A marker counts only with a digit after it or after its sign. For "5e+" the cursor stays
    // before the e, and the number is 5.
    if (IsDigit(cursor.Peek(1 + signWidth))) {
      parts.exponentNegative = sign == '-';
      cursor.Skip(1 + signWidth);
      parts.exponent = cursor.TakeDigits();
    }
  }
  double magnitude = 0.0;
  if (!FastMagnitude(parts, magnitude)) {
    magnitude = marker == 'd' || marker == 'D'
                    ? ConvertMagnitude(parts)
                    : ConvertInPlace(text, start, cursor.Position(), parts);
  }
  return negative ? -magnitude : magnitude;
}

std::int32_t ScanInt(std::string_view text) {
  Cursor cursor(text);
  cursor.SkipSpace();
  const bool negative = cursor.TakeSign();
  const std::string_view digits = cursor.TakeDigits();
  constexpr unsigned long long kLimit = 2147483648ULL;
  unsigned long long magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  static_cast<void>(end);
  // 2147483648 also lands here when negative, giving exactly the minimum, so the negation below
  // cannot overflow. Without digits from_chars leaves the magnitude at 0, which is then returned.
  if (error == std::errc::result_out_of_range || magnitude >= kLimit) {
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  }
  const auto value = static_cast<std::int32_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace kanvo4
