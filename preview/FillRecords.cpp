/*
 * Turns the lines of a fill file into triangles and arc pieces, giving up at the first line that
 * does not fit its record. Each line is split into tokens and sent by its first token to one
 * reader, which checks the field count, then the numbers, and adds a fill only when every check
 * has passed. The current colour is a variable of ReadFillRecords that is handed from line to
 * line, so the order of the lines decides which colour a fill gets.
 */
#include "preview/FillRecords.h"

#include <array>
#include <cstdint>

#include "io/TokenRow.h"
#include "preview/EachLine.h"
#include "preview/LineQuote.h"
#include "preview/StrictNumber.h"

namespace kanvo4::preview {

namespace {

constexpr std::size_t TRIANGLE_NUMBERS = 6;
constexpr std::size_t ARC_FIELDS = 8;

// Counts up to the first empty slot; the bound keeps the index inside the row when every slot is
// filled.
std::size_t FieldCount(const TokenRow& row) {
  std::size_t count = 0;
  while (count < TokenRow::SLOT_COUNT && !row[count].empty()) ++count;
  return count;
}

// The fields after the record name as numbers; the problem when one is not.
template <std::size_t N>
std::optional<std::string> Numbers(const TokenRow& row, std::array<double, N>& values) {
  for (std::size_t i = 0; i < N; ++i) {
    // Slot 0 holds the record name, so values[0] comes from row[1], and the message counts the
    // fields from 1 after the name.
    if (!ParseFiniteNumber(row[i + 1], values[i])) {
      return "field " + std::to_string(i + 1) + " \"" + QuotedLine(row[i + 1]) +
             "\" is not a finite number";
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadColour(const TokenRow& row, FillColour& colour) {
  if (FieldCount(row) != 2) return "\"lc10\" needs 1 colour";
  std::int32_t packed = 0;
  if (!ParseInteger(row[1], packed))
    return "colour \"" + QuotedLine(row[1]) + "\" is not an integer";
  const std::optional<FillColour> unpacked = UnpackColour(packed);
  if (!unpacked) return "colour " + std::string(row[1]) + " is neither 0 to 16777215 nor 20000000";
  // Set only after every check, so a refused record leaves the earlier colour as it was.
  colour = *unpacked;
  return std::nullopt;
}

std::optional<std::string> ReadTriangle(const TokenRow& row, FillColour colour,
                                        FillRecords& records) {
  if (FieldCount(row) != TRIANGLE_NUMBERS + 1) return "\"sl\" needs 6 numbers";
  std::array<double, TRIANGLE_NUMBERS> v{};
  if (auto problem = Numbers(row, v)) return problem;
  records.triangles.push_back({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, colour});
  return std::nullopt;
}

std::optional<std::string> ReadArcPiece(const TokenRow& row, FillColour colour,
                                        FillRecords& records) {
  if (FieldCount(row) != ARC_FIELDS + 1) return "\"sc\" needs 7 numbers and a fill code";
  std::array<double, ARC_FIELDS - 1> v{};
  if (auto problem = Numbers(row, v)) return problem;
  std::int32_t code = 0;
  if (!ParseInteger(row[ARC_FIELDS], code)) {
    return "fill code \"" + QuotedLine(row[ARC_FIELDS]) + "\" is not an integer";
  }
  if (code != ARC_FILL_SEGMENT && code != ARC_FILL_TANGENTS) {
    return "fill code " + std::string(row[ARC_FIELDS]) + " is neither 5 nor -1";
  }
  // The values are given by position, so this line depends on the order of the members in
  // ArcPiece.
  const ArcPiece piece{{v[0], v[1]}, v[2], v[3], v[4], v[5], v[6], code, colour};
  // Finite fields can still give a point out of range: centre x 1e308 and radius 1e308 at angle 0
  // add up to infinity.
  if (!IsDrawable(OutlineOf(piece))) {
    return code == ARC_FILL_TANGENTS ? "the piece is too large, or its sweep reaches half a turn"
                                     : "the piece is too large";
  }
  records.arcPieces.push_back(piece);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFillLine(std::string_view line, FillColour& colour,
                                        FillRecords& records) {
  TokenRow row;
  row.Split(line, " ");
  const std::string_view name = row[0];
  if (name.empty()) return std::nullopt;
  if (name == "lc10") return ReadColour(row, colour);
  if (name == "sl") return ReadTriangle(row, colour, records);
  if (name == "sc") return ReadArcPiece(row, colour, records);
  return "unknown record \"" + QuotedLine(name) + "\"";
}

bool ReadFillRecords(const std::filesystem::path& path, const std::string& displayName,
                     FillRecords& records, std::string& error) {
  FillColour colour = NEUTRAL_GREY;
  return ReadEachLine(
      path, displayName,
      [&](const std::string& line) { return ReadFillLine(line, colour, records); }, error);
}

}  // namespace kanvo4::preview
