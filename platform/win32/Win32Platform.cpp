#include <windows.h>
// commdlg.h needs the types of windows.h first.
#include <commdlg.h>

#include <array>

#include "platform/Platform.h"
#include "platform/win32/WideText.h"

namespace kanvo4 {

namespace {

constexpr const wchar_t* CAPTION = L"Kanvo4";

// Table values are any 32-bit number read from Iro.txt; both directions
// wrap modulo 2^32, so every value goes through the chooser unchanged.
COLORREF ToColorRef(std::int32_t value) { return static_cast<COLORREF>(value); }
std::int32_t FromColorRef(COLORREF value) { return static_cast<std::int32_t>(value); }

// A GUI program has standard output only when it was redirected or when
// the console it was started from lends it one.
HANDLE StandardOutput() {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) return output;
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return nullptr;
  output =
      CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  return output == INVALID_HANDLE_VALUE ? nullptr : output;
}

bool WriteToStandardOutput(std::string_view text) {
  HANDLE output = StandardOutput();
  if (output == nullptr) return false;
  if (GetFileType(output) == FILE_TYPE_CHAR) {
    const std::wstring wide = ToWide(text);
    DWORD written = 0;
    return WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
           0;
  }
  DWORD written = 0;
  return WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

// The native message box and colour chooser of Windows.
class Win32Platform final : public Platform {
 public:
  void ShowError(std::string_view text) override {
    MessageBoxW(nullptr, ToWide(text).c_str(), CAPTION,
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  }

  void ShowText(std::string_view text) override {
    if (WriteToStandardOutput(text)) return;
    MessageBoxW(nullptr, ToWide(text).c_str(), CAPTION, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
  }

  std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                           ColourTableEntries& custom) override {
    std::array<COLORREF, 16> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = ToColorRef(custom[i]);
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.rgbResult = ToColorRef(initial);
    dialog.lpCustColors = boxes.data();
    dialog.Flags = CC_RGBINIT;
    const bool confirmed = ChooseColorW(&dialog) != 0;
    // The chooser works on the table itself: edited custom colours land there.
    for (std::size_t i = 0; i < boxes.size(); ++i) custom[i] = FromColorRef(boxes[i]);
    if (!confirmed) return std::nullopt;
    return FromColorRef(dialog.rgbResult);
  }
};

}  // namespace

std::unique_ptr<Platform> MakeSystemPlatform() { return std::make_unique<Win32Platform>(); }

}  // namespace kanvo4
