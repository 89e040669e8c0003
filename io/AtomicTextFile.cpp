#include "io/AtomicTextFile.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "io/FileHandle.h"
#include "io/Messages.h"

namespace kanvo4 {

namespace {

// A name beside `target` that nothing else uses; empty file handle when
// none could be created.
FileHandle CreateTemporaryBeside(const std::filesystem::path& target,
                                 std::filesystem::path& temporary) {
  std::random_device seed;
  std::mt19937 generator(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix(".");
    suffix.append(std::to_string(generator() % 1000000000U)).append(".tmp");
    temporary = target;
    temporary += suffix;
    FileHandle file = CreateExclusive(temporary);
    if (file) return file;
    std::error_code ignored;
    if (!std::filesystem::exists(temporary, ignored)) break;
  }
  return FileHandle();
}

// Hands `take` the lines' bytes with CR LF line ends, a block at a time: a
// fill of millions of records is not held twice.
template <class Take>
void EachTextBlock(const std::vector<std::string>& lines, Take take) {
  constexpr std::size_t BLOCK = 1 << 16;
  std::string block;
  for (const std::string& line : lines) {
    std::size_t from = 0;
    while (from < line.size()) {
      const std::size_t end = std::min(line.find('\n', from), line.size());
      block.append(line, from, end - from);
      if (end < line.size()) {
        block.append("\r\n");
      }
      from = end + 1;
      if (block.size() >= BLOCK) {
        take(block);
        block.clear();
      }
    }
  }
  take(block);
}

bool WriteAll(std::FILE* file, const std::vector<std::string>& lines) {
  bool written = true;
  EachTextBlock(lines, [&](const std::string& block) {
    written = written && std::fwrite(block.data(), 1, block.size(), file) == block.size();
  });
  return written && FlushToDisk(file);
}

}  // namespace

std::string ToTextModeBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  EachTextBlock(lines, [&bytes](const std::string& block) { bytes += block; });
  return bytes;
}

bool ReplaceTextFile(const std::filesystem::path& target, const std::vector<std::string>& lines) {
  // A rename would replace a protected file on POSIX (Windows refuses it);
  // keep it on every platform, as the user asked.
  if (IsReadOnlyFile(target)) return false;
  std::filesystem::path temporary;
  FileHandle file = CreateTemporaryBeside(target, temporary);
  if (!file) return false;
  const bool written = WriteAll(file.get(), lines);
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed && ReplaceWith(temporary, target)) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

bool WriteTextFile(const Workspace& files, const std::string& name,
                   const std::vector<std::string>& lines, Platform& platform) {
  if (ReplaceTextFile(files.PathOf(name), lines)) return true;
  platform.ShowError(name + ": " + MSG_CANNOT_WRITE);
  return false;
}

}  // namespace kanvo4
