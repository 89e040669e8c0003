/*
 * Passes a file through the caller's check one line at a time and stops at the first complaint, so
 * the lines after it are not read.
 */
#include "preview/EachLine.h"

#include "io/LineReader.h"
#include "preview/LineQuote.h"

namespace kanvo4::preview {

bool ReadEachLine(const std::filesystem::path& path, const std::string& displayName,
                  const LineCheck& readLine, std::string& error) {
  LineReader reader;
  if (!reader.Open(path)) {
    error = "cannot read " + displayName;
    return false;
  }
  std::string line;
  std::size_t number = 0;
  LineReader::Status status;
  while ((status = reader.Next(line)) == LineReader::Status::Line) {
    ++number;
    if (const auto problem = readLine(line)) {
      error = displayName + " line " + std::to_string(number) + ": " + *problem + ": " +
              QuotedLine(line);
      return false;
    }
  }
  // The loop ends both at the end of the file and on a read failure; the last status tells them
  // apart.
  if (status == LineReader::Status::Failed) {
    error = "cannot read " + displayName;
    return false;
  }
  return true;
}

}  // namespace kanvo4::preview
