/*
 * Runs the console colour chooser on string streams, once as if its input were piped and once as
 * if a person sat at a terminal. Piped input gets one try, while a terminal shows the custom
 * colours and asks again after an unreadable answer.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/console/ConsoleColourChooser.h"

namespace kanvo4 {
namespace {

ColourTableEntries Custom() {
  ColourTableEntries custom{};
  // A different value per entry shows which one was picked: the answer 3 means index 2, so 2000.
  // Entry 1000 is 232 + 3 * 256, hence the swatch 232;3;0.
  for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = static_cast<std::int32_t>(i * 1000);
  return custom;
}

std::optional<std::int32_t> Choose(const std::string& typed, bool interactive, std::string& shown) {
  std::istringstream input(typed);
  std::ostringstream messages;
  const auto chosen = ChooseColourFromConsole(20000000, Custom(), input, messages, interactive);
  // Replaces the earlier text, so a check on it sees the messages of the latest call only.
  shown = messages.str();
  return chosen;
}

TEST(ConsoleColourChooser, PipedAnswers) {
  std::string shown;
  EXPECT_EQ(Choose("#102030\n", false, shown), 0x302010);
  EXPECT_EQ(shown, "");  // no swatches, no prompt without a terminal
  EXPECT_EQ(Choose("3\n", false, shown), 2000);
  EXPECT_EQ(Choose("", false, shown), std::nullopt);
  EXPECT_EQ(Choose("q\n#FFFFFF\n", false, shown), std::nullopt);
  // The valid second line must not be reached.
  EXPECT_EQ(Choose("purple\n#FFFFFF\n", false, shown), std::nullopt);
  EXPECT_EQ(shown, "Kanvo4: not a colour: \"purple\"; nothing stored\n");
}

TEST(ConsoleColourChooser, TerminalShowsSwatchesAndAsksAgain) {
  std::string shown;
  EXPECT_EQ(Choose("purple\n1 2 3\n", true, shown), 1 + 2 * 256 + 3 * 65536);
  EXPECT_NE(shown.find("(host line colour)"), std::string::npos);
  EXPECT_NE(shown.find("\x1b[48;2;232;3;0m"), std::string::npos);  // entry 2: 1000
  EXPECT_NE(shown.find("16 "), std::string::npos);
  EXPECT_NE(shown.find("Not a colour: \"purple\""), std::string::npos);
  EXPECT_EQ(Choose("purple\n", true, shown), std::nullopt);  // end of input cancels
}

}  // namespace
}  // namespace kanvo4
