#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "figure/WorkLimits.h"
#include "io/Messages.h"
#include "io/Workspace.h"
#include "support/Files.h"

// The Japanese user guide, docs/guide-ja.md, must follow the program: its
// table of messages quotes every text a message box can show, and its
// limits are the program's. KANVO4_GUIDE is the guide's path.
namespace kanvo4 {
namespace {

// The lines of the section headed `heading`, up to the next heading of
// that level or higher.
std::vector<std::string> Section(const std::string& heading) {
  std::istringstream guide(test::ReadBytes(KANVO4_GUIDE));
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(guide, line);) {
    if (line.starts_with("# ") || line.starts_with("## ")) {
      inside = line == heading;
    } else if (inside) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The first cells of the table rows in `lines`, the header row and the
// row under it left out; a cell's "<br>" is a line break of the message.
std::set<std::string> FirstCells(const std::vector<std::string>& lines) {
  std::set<std::string> cells;
  int row = 0;
  for (const std::string& line : lines) {
    if (!line.starts_with("|") || ++row <= 2) continue;
    std::string cell = line.substr(2, line.find(" |", 2) - 2);
    for (std::size_t at; (at = cell.find("<br>")) != std::string::npos;) {
      cell.replace(at, 4, "\n");
    }
    cells.insert(cell);
  }
  return cells;
}

std::string Shown(const char* file, const std::string& text) {
  return std::string(file) + ": " + text;
}

TEST(Guide, MessageTableQuotesEveryMessageBoxText) {
  // As ReadFigure, ColourTable, WriteTextFile and RunFillJob show them.
  const std::string missing = MSG_FILE_MISSING;
  const std::set<std::string> shown = {
      Shown(INPUT_FILE, missing),
      Shown(COLOUR_FILE, missing + "\n" + MSG_USING_LINE_COLOUR),
      Shown(COLOUR_FILE, missing + "\n" + MSG_TABLE_CREATED_ANEW),
      Shown(OUTPUT_FILE, MSG_CANNOT_WRITE),
      Shown(COLOUR_FILE, MSG_CANNOT_WRITE),
      Shown(INPUT_FILE, MSG_TOO_MANY_EDGES),
      Shown(INPUT_FILE, MSG_TOO_MANY_CROSSINGS),
      // Followed by the places where the figure is open, which the table describes.
      Shown(INPUT_FILE, std::string(MSG_NOTHING_ENCLOSED) + "\n" + MSG_OPEN_PLACES),
  };
  EXPECT_EQ(FirstCells(Section("## メッセージと対処のしかた")), shown);
}

TEST(Guide, LimitsAreTheProgramsLimits) {
  std::string limits;
  for (const std::string& line : Section("## 制限")) limits += line + "\n";
  EXPECT_NE(limits.find(std::to_string(MAX_FIGURE_EDGES) + "本"), std::string::npos) << limits;
  EXPECT_NE(limits.find(std::to_string(faces::MAX_SUBDIVISION_CORNERS) + "個"), std::string::npos)
      << limits;
}

}  // namespace
}  // namespace kanvo4
