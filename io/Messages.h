#pragma once

namespace kanvo4 {

// Texts of the error message boxes, shown after the file name and ": ".
inline constexpr const char* MSG_FILE_MISSING = "ファイルがありません";
inline constexpr const char* MSG_TABLE_CREATED_ANEW = "新しくつくります";
inline constexpr const char* MSG_USING_LINE_COLOUR = "書き込み線色を使います";
inline constexpr const char* MSG_CANNOT_WRITE = "ファイルに書き込めません";
// These two quote the limits of figure/WorkLimits.h and
// peeling/regions/RegionsWithinLimit.h.
inline constexpr const char* MSG_TOO_MANY_EDGES =
    "線が多すぎます\n円弧の分割も含めて10000本までです";
inline constexpr const char* MSG_REGION_TOO_LARGE =
    "領域の角が多すぎます\n穴も含めて1つの領域に500個までです";

}  // namespace kanvo4
