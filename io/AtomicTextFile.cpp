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

bool WriteAll(std::FILE* file, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && FlushToDisk(file);
}

}  // namespace

std::string ToTextModeBytes(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) {
    size += line.size() + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\n'));
  }
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    std::size_t from = 0;
    for (std::size_t end = line.find('\n'); end != std::string::npos; end = line.find('\n', from)) {
      bytes.append(line, from, end - from).append("\r\n");
      from = end + 1;
    }
    bytes.append(line, from, std::string::npos);
  }
  return bytes;
}

bool ReplaceTextFile(const std::filesystem::path& target, const std::vector<std::string>& lines) {
  // A rename would replace a protected file on POSIX (Windows refuses it);
  // keep it on every platform, as the user asked.
  if (IsReadOnlyFile(target)) return false;
  std::filesystem::path temporary;
  FileHandle file = CreateTemporaryBeside(target, temporary);
  if (!file) return false;
  const bool written = WriteAll(file.get(), ToTextModeBytes(lines));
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
