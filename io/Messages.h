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
// A figure of lines that encloses nothing, then where it is open: a line for
// each gap ("幅0.05のすき間 (10, 0.025)") or open end ("開いた端 (3, 4)"),
// and "ほかに2か所" for the places left out.
inline constexpr const char* MSG_NOTHING_ENCLOSED = "閉じた図形がないので、塗りつぶせません";
inline constexpr const char* MSG_OPEN_PLACES = "図形が開いている所：";
inline constexpr const char* MSG_GAP_WIDTH = "幅";
inline constexpr const char* MSG_GAP = "のすき間";
inline constexpr const char* MSG_OPEN_END = "開いた端";
inline constexpr const char* MSG_MORE_PLACES = "ほかに";
inline constexpr const char* MSG_PLACES_COUNTED = "か所";

}  // namespace kanvo4
