/*
 * Runs the console dialogue for choosing a colour: a line is read, ReadColourAnswer sorts it, and
 * the loop returns a colour, returns nothing or asks again. Only an interactive session sees the
 * colour list and the prompt, and only there can the loop go round a second time.
 */
#include "platform/console/ConsoleColourChooser.h"

#include <cstdio>
#include <string>

#include "platform/ColourValue.h"
#include "platform/console/ColourAnswer.h"

namespace kanvo4 {

namespace {

// A 24-bit colour swatch, or a word for values that are no RGB colour.
std::string Swatch(std::int32_t colour) {
  // Tested before the range check, since 20000000 lies above 0xFFFFFF and would otherwise print as
  // a bare number.
  if (colour == USE_HOST_COLOUR) return "(host line colour)";
  if (colour < 0 || colour > 0xFFFFFF) return "(" + std::to_string(colour) + ")";
  const int red = colour & 0xFF;
  const int green = (colour >> 8) & 0xFF;
  const int blue = (colour >> 16) & 0xFF;
  // Seven characters of "#RRGGBB" and the terminating zero fill the buffer exactly.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", red, green, blue);
  // The escape sequence sets a 24-bit background, six blanks make it visible, and the reset keeps
  // it from colouring the text behind.
  return "\x1b[48;2;" + std::to_string(red) + ";" + std::to_string(green) + ";" +
         std::to_string(blue) + "m      \x1b[0m " + hex + "  (" + std::to_string(red) + " " +
         std::to_string(green) + " " + std::to_string(blue) + ")";
}

void ShowColours(std::int32_t initial, const ColourTableEntries& custom, std::ostream& out) {
  out << "Fill colour now: " << Swatch(initial) << "\nCustom colours:\n";
  for (std::size_t i = 0; i < custom.size(); ++i) {
    // The extra blank before 1 to 9 lines them up with 10 to 16.
    out << (i < 9 ? "  " : " ") << (i + 1) << "  " << Swatch(custom[i]) << "\n";
  }
}

constexpr const char* PROMPT =
    "New fill colour (#RRGGBB, R G B, or 1-16 for a custom colour; empty or q cancels): ";

}  // namespace

std::optional<std::int32_t> ChooseColourFromConsole(std::int32_t initial,
                                                    const ColourTableEntries& custom,
                                                    std::istream& input, std::ostream& messages,
                                                    bool interactive) {
  if (interactive) ShowColours(initial, custom, messages);
  std::string line;
  while (true) {
    if (interactive) messages << PROMPT << std::flush;
    // End of input counts as cancel; without this exit an interactive loop would never end.
    if (!std::getline(input, line)) return std::nullopt;
    const ColourAnswer answer = ReadColourAnswer(line);
    switch (answer.kind) {
      case ColourAnswer::Kind::Colour:
        return answer.colour;
      case ColourAnswer::Kind::CustomColour:
        // The reader only gives numbers 1 to 16, so the index stays within 0 to 15. The entry is
        // returned as stored, even if it is no RGB value.
        return custom[static_cast<std::size_t>(answer.customNumber - 1)];
      case ColourAnswer::Kind::Cancel:
        return std::nullopt;
      case ColourAnswer::Kind::Unreadable:
        // Leaves only the switch; the code below decides between giving up and asking again.
        break;
    }
    if (!interactive) {
      messages << "Kanvo4: not a colour: \"" << line << "\"; nothing stored\n";
      return std::nullopt;
    }
    messages << "Not a colour: \"" << line << "\"\n";
  }
}

}  // namespace kanvo4
