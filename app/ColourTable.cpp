/*
 * Holds the 16 colours in memory and moves them to and from the colour file, one number per line.
 * Both ways of reading go through Load, which shows the error message itself and differs only in
 * the advice it adds. Choosing a colour loads the table, asks, changes the fill entry and writes
 * all entries back.
 */
#include "app/ColourTable.h"

#include <filesystem>
#include <string>
#include <vector>

#include "io/AtomicTextFile.h"
#include "io/FixedFormat.h"
#include "io/LineReader.h"
#include "io/Messages.h"
#include "io/NumberScan.h"
#include "platform/ColourValue.h"

namespace kanvo4 {

namespace {

constexpr int FILL_ENTRY = 16;

}  // namespace

ColourTable::ColourTable(RunEnvironment& environment) : environment_(environment) {
  // Load leaves the entries it does not reach untouched, so they need a value beforehand.
  table_.fill(UNSET_ENTRY);
}

bool ColourTable::Load(const char* failureAdvice) {
  const std::filesystem::path path = environment_.files.PathOf(COLOUR_FILE);
  LineReader reader;
  std::string failedName;
  if (reader.Open(path)) {
    std::string line;
    for (int number = 1; number <= 16 && failedName.empty(); ++number) {
      // Past the end of the file every line reads as empty, so as 0.
      if (reader.Next(line) == LineReader::Status::Failed) {
        failedName = FullPathText(path);
      } else {
        SetEntry(number, ScanInt(line));
      }
    }
  } else {
    failedName = COLOUR_FILE;
  }
  if (failedName.empty()) return true;
  environment_.platform.ShowError(failedName + ": " + MSG_FILE_MISSING + "\n" + failureAdvice);
  return false;
}

void ColourTable::ReadTable() { Load(MSG_TABLE_CREATED_ANEW); }

std::int32_t ColourTable::ReadFillColour() {
  if (!Load(MSG_USING_LINE_COLOUR)) {
    // Whichever line failed, the loop stopped before entry 16 was set, so it gets its value here.
    SetEntry(FILL_ENTRY, USE_HOST_COLOUR);
  }
  return Entry(FILL_ENTRY);
}

bool ColourTable::WriteTable() {
  std::vector<std::string> lines;
  for (const std::int32_t entry : table_) {
    std::string line;
    AppendInt(line, entry);
    line.push_back('\n');
    lines.push_back(std::move(line));
  }
  return WriteTextFile(environment_.files, COLOUR_FILE, lines, environment_.platform);
}

bool ColourTable::ChooseFillColour() {
  ReadTable();
  const std::optional<std::int32_t> chosen =
      environment_.platform.ChooseColour(Entry(FILL_ENTRY), table_);
  // No choice leaves the file as it was, and that counts as success.
  if (!chosen) return true;
  SetEntry(FILL_ENTRY, *chosen);
  return WriteTable();
}

}  // namespace kanvo4
