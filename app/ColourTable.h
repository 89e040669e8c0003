#pragma once

#include <cstdint>

#include "io/RunEnvironment.h"
#include "platform/Platform.h"

namespace kanvo4 {

// The colour table "Iro.txt": 16 colour values, the last one the fill colour.
class ColourTable {
 public:
  // Entries that no line of "Iro.txt" sets.
  static constexpr std::int32_t UNSET_ENTRY = 16777215;

  explicit ColourTable(RunEnvironment& environment);

  // Loads the table; a failure says the file will be made anew.
  void ReadTable();
  // Loads the table and returns entry 16; a failure says the host's line
  // colour is used and makes entry 16 USE_HOST_COLOUR.
  std::int32_t ReadFillColour();
  // Saves all 16 entries; false (after a message) when that failed.
  bool WriteTable();
  // The colour mode: the chooser, and a save on OK. False only when the
  // save failed.
  bool ChooseFillColour();

  // Entries are numbered 1 to 16.
  std::int32_t Entry(int number) const { return table_[static_cast<std::size_t>(number - 1)]; }
  void SetEntry(int number, std::int32_t value) {
    table_[static_cast<std::size_t>(number - 1)] = value;
  }

 private:
  // False (after the message ending in `failureAdvice`) when the file
  // could not be opened or read.
  bool Load(const char* failureAdvice);

  RunEnvironment& environment_;
  ColourTableEntries table_;
};

}  // namespace kanvo4
