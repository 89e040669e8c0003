/*
 * Builds the text for a figure that encloses nothing, adding one line per listed opening and
 * formatting its numbers as short decimals. Without openings, only the leading message is
 * returned.
 */
#include "fill/OpenFigureMessage.h"

#include <algorithm>
#include <cstdint>

#include "io/Messages.h"
#include "io/FixedFormat.h"
#include "io/ShortDecimal.h"

namespace kanvo4 {

namespace {

void AppendPlace(std::string& out, const Vec2& at, int decimals) {
  out += " (";
  AppendShortDecimal(out, at.x, decimals);
  out += ", ";
  AppendShortDecimal(out, at.y, decimals);
  out += ")";
}

}  // namespace

std::string OpenFigureMessage(const std::vector<Opening>& openings) {
  std::string text = MSG_NOTHING_ENCLOSED;
  if (openings.empty()) {
    return text;
  }
  text += "\n";
  text += MSG_OPEN_PLACES;
  const std::size_t shown = std::min(openings.size(), MOST_OPENINGS_SHOWN);
  for (std::size_t k = 0; k < shown; ++k) {
    const Opening& place = openings[k];
    text += "\n";
    if (place.gap) {
      // One count of decimals, chosen from the width, serves both the width and the gap's middle.
      const int decimals = DecimalsToShow(place.width);
      text += MSG_GAP_WIDTH;
      AppendShortDecimal(text, place.width, decimals);
      text += MSG_GAP;
      AppendPlace(text, place.at, decimals);
    } else {
      text += MSG_OPEN_END;
      AppendPlace(text, place.at, MOST_SHOWN_DECIMALS);
    }
  }
  // With eight openings, five are listed and the count added here is 3.
  if (openings.size() > shown) {
    text += "\n";
    text += MSG_MORE_PLACES;
    // At most two per edge, of which the reader takes a million.
    AppendInt(text, static_cast<std::int32_t>(openings.size() - shown));
    text += MSG_PLACES_COUNTED;
  }
  return text;
}

}  // namespace kanvo4
