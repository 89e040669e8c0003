#pragma once

namespace kanvo4 {

// Texts of the error message boxes, shown after the file name and ": ".
inline constexpr const char* MSG_FILE_MISSING = "ファイルがありません";
inline constexpr const char* MSG_TABLE_CREATED_ANEW = "新しくつくります";
inline constexpr const char* MSG_USING_LINE_COLOUR = "書き込み線色を使います";
inline constexpr const char* MSG_CANNOT_WRITE = "ファイルに書き込めません";

}  // namespace kanvo4
