#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace kanvo4::test {

// Records message boxes; the chooser answers with `answer` and records
// what it was shown.
class FakePlatform : public Platform {
 public:
  void ShowError(std::string_view text) override { messages.emplace_back(text); }

  // Usage and version text is checked end to end, on standard output.
  void ShowText(std::string_view) override {}

  std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                           ColourTableEntries& custom) override {
    shownInitial = initial;
    shownCustom = custom;
    ++chooserShown;
    if (customEdit) custom[customEdit->first] = customEdit->second;
    return answer;
  }

  std::vector<std::string> messages;
  std::optional<std::int32_t> answer;
  std::optional<std::pair<std::size_t, std::int32_t>> customEdit;
  int chooserShown = 0;
  std::int32_t shownInitial = 0;
  ColourTableEntries shownCustom{};
};

}  // namespace kanvo4::test
