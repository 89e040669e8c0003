#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "io/FileHandle.h"

namespace kanvo4 {

// Reads a text file line by line as text mode does: a line ends at LF, a
// CR right before it is dropped, a last line without LF still counts.
// Lines of any length are read whole; all other bytes are kept.
class LineReader {
 public:
  enum class Status { Line, End, Failed };

  // False when the file cannot be opened.
  bool Open(const std::filesystem::path& path);

  // The next line into `line`; End after the last one, Failed on a read error.
  Status Next(std::string& line);

 private:
  bool Refill();

  FileHandle file_;
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool failed_ = false;
};

}  // namespace kanvo4
