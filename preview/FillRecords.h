#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vec2.h"
#include "preview/ArcPiece.h"
#include "preview/FillColour.h"

namespace kanvo4::preview {

// One "sl" record: a filled triangle.
struct FillTriangle {
  Vec2 a;
  Vec2 b;
  Vec2 c;
  FillColour colour;
};

// The records of jwc_temp.txt; each fill has the colour of the last "lc10"
// record before it.
struct FillRecords {
  std::vector<FillTriangle> triangles;
  std::vector<ArcPiece> arcPieces;
};

// Reads one line into `records`, `colour` being the colour set so far.
// Returns what is wrong with the line, or nothing; an empty line is fine.
std::optional<std::string> ReadFillLine(std::string_view line, FillColour& colour,
                                        FillRecords& records);

// Reads the whole file. On failure `error` says what went wrong, naming the
// file as `displayName` and the line by its number.
bool ReadFillRecords(const std::filesystem::path& path, const std::string& displayName,
                     FillRecords& records, std::string& error);

}  // namespace kanvo4::preview
