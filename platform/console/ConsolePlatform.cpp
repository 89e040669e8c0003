/*
 * Implements Platform on the standard streams. Errors and the chooser's messages share standard
 * error, so standard output carries nothing but the text given to ShowText.
 */
#include <unistd.h>

#include <iostream>

#include "platform/Platform.h"
#include "platform/console/ConsoleColourChooser.h"

namespace kanvo4 {

namespace {

// Message boxes go to standard error, the chooser reads standard input.
class ConsolePlatform final : public Platform {
 public:
  void ShowError(std::string_view text) override { std::cerr << "Kanvo4: " << text << std::endl; }

  void ShowText(std::string_view text) override { std::cout << text << std::flush; }

  std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                           ColourTableEntries& custom) override {
    // Standard input decides the mode: a terminal gets prompts and retries, a pipe or file one
    // attempt. `custom` is passed on as const, so the table stays unchanged.
    return ChooseColourFromConsole(initial, custom, std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
  }
};

}  // namespace

std::unique_ptr<Platform> MakeSystemPlatform() { return std::make_unique<ConsolePlatform>(); }

}  // namespace kanvo4
