#pragma once

namespace kanvo4 {

// Texts of the error message boxes, shown after the file name and ": ".
inline constexpr const char* MSG_FILE_MISSING = "ファイルがありません";
inline constexpr const char* MSG_TABLE_CREATED_ANEW = "新しくつくります";
inline constexpr const char* MSG_USING_LINE_COLOUR = "書き込み線色を使います";
inline constexpr const char* MSG_CANNOT_WRITE = "ファイルに書き込めません";
// Quotes the limit of figure/WorkLimits.h.
inline constexpr const char* MSG_TOO_MANY_EDGES =
    "線が多すぎます\n円弧の分割も含めて1000000本までです";
// Quotes the limit of faces/Subdivision.h.
inline constexpr const char* MSG_TOO_MANY_CROSSINGS =
    "線の交わりが多すぎます\n交点も含めて1250000個までです";

}  // namespace kanvo4
