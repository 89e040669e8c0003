/*
 * Checks the conversion between UTF-8 and wide strings in both directions, including empty text,
 * malformed input and characters that need two UTF-16 units.
 */
#include <gtest/gtest.h>

#include "platform/win32/WideText.h"

namespace kanvo4 {
namespace {

TEST(WideText, JapaneseMessagesSurviveBothWays) {
  const std::string message = "Iro.txt: ファイルがありません\n新しくつくります";
  const std::wstring wide = ToWide(message);
  EXPECT_EQ(wide,
            L"Iro.txt: \u30D5\u30A1\u30A4\u30EB\u304C\u3042\u308A\u307E\u305B\u3093\n"
            L"\u65B0\u3057\u304F\u3064\u304F\u308A\u307E\u3059");
  EXPECT_EQ(ToUtf8(wide), message);
}

TEST(WideText, EmptyAndInvalidInput) {
  EXPECT_EQ(ToWide(""), L"");
  EXPECT_EQ(ToUtf8(L""), "");
  // A stray byte and a lone surrogate become U+FFFD rather than failing.
  EXPECT_EQ(ToWide("a\xFF"
                   "b"),
            L"a\uFFFDb");
  const wchar_t loneSurrogate[] = {L'x', static_cast<wchar_t>(0xD800), L'y', 0};
  EXPECT_EQ(ToUtf8(loneSurrogate), "x\xEF\xBF\xBDy");
}

TEST(WideText, SupplementaryCharactersUseSurrogatePairs) {
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
  // 0x200, give 0xDE00.
  EXPECT_EQ(ToWide("\xF0\x9F\x98\x80"),
            std::wstring({static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}));
}

}  // namespace
}  // namespace kanvo4
