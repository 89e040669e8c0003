/*
 * Splits a file into lines from a block buffer. Next consumes the bytes between position_ and
 * filled_ and calls Refill when the two meet. Open resets both and must succeed before Next is
 * called.
 */
#include "io/LineReader.h"

#include <cstring>

namespace kanvo4 {

bool LineReader::Open(const std::filesystem::path& path) {
  file_ = OpenForReading(path);
  position_ = 0;
  filled_ = 0;
  failed_ = false;
  return static_cast<bool>(file_);
}

bool LineReader::Refill() {
  position_ = 0;
  filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  if (filled_ == 0 && std::ferror(file_.get()) != 0) failed_ = true;
  return filled_ > 0;
}

LineReader::Status LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;
  while (true) {
    if (position_ == filled_ && !Refill()) {
      if (failed_) return Status::Failed;
      // Bytes gathered without a closing LF still make a line; such a line keeps a trailing CR.
      return any ? Status::Line : Status::End;
    }
    const char* begin = buffer_.data() + position_;
    const std::size_t available = filled_ - position_;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
    if (newline == nullptr) {
      line.append(begin, available);
      position_ = filled_;
      any = true;
      continue;
    }
    line.append(begin, static_cast<std::size_t>(newline - begin));
    position_ += static_cast<std::size_t>(newline - begin) + 1;
    // Tested on the joined line, so a CR ending one block and an LF starting the next still pair
    // up.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Status::Line;
  }
}

}  // namespace kanvo4
