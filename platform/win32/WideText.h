#pragma once

#include <string>
#include <string_view>

namespace kanvo4 {

// UTF-8 and UTF-16 conversions for the wide Windows interfaces; invalid
// sequences become U+FFFD instead of failing.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

}  // namespace kanvo4
