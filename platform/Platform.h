#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kanvo4 {

using ColourTableEntries = std::array<std::int32_t, 16>;

// What the job needs from the window system: an error message box and a
// modal colour chooser.
class Platform {
 public:
  virtual ~Platform() = default;

  // Error icon, one OK button, caption "Kanvo4"; text is UTF-8, "\n" breaks lines.
  virtual void ShowError(std::string_view text) = 0;

  // Usage and version text for the person who started the program (UTF-8).
  virtual void ShowText(std::string_view text) = 0;

  // Starts on `initial`, shows `custom` as the 16 custom colours and may
  // change them in place. The chosen colour on OK, nothing on cancel.
  virtual std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                                   ColourTableEntries& custom) = 0;
};

// The platform of this build: console on POSIX, native dialogs on Windows.
std::unique_ptr<Platform> MakeSystemPlatform();

}  // namespace kanvo4
