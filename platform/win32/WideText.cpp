/*
 * Converts between UTF-8 and UTF-16 with two system calls each way: the first has no output buffer
 * and returns the size needed, the second fills a string of that size. Empty input and a failed
 * size query both give an empty string.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

#include <climits>

namespace kanvo4 {

namespace {

// The conversion calls count in int; longer texts are cut, never overrun.
int ClampedLength(std::size_t length) {
  return length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

}  // namespace

std::wstring ToWide(std::string_view utf8) {
  const int length = ClampedLength(utf8.size());
  // The system call treats a length of zero as an error, so empty text returns early.
  if (length == 0) return std::wstring();
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string ToUtf8(std::wstring_view utf16) {
  const int length = ClampedLength(utf16.size());
  if (length == 0) return std::string();
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string();
  // The explicit input length keeps a terminating zero out of `needed`.
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), needed, nullptr, nullptr);
  return narrow;
}

}  // namespace kanvo4
