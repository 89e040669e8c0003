#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace kanvo4 {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The absolute path of `path` as text, for messages.
std::string FullPathText(const std::filesystem::path& path);

// Opens an existing file for reading, bytes as they are.
FileHandle OpenForReading(const std::filesystem::path& path);

// Creates a new file that did not exist before, for writing bytes.
FileHandle CreateExclusive(const std::filesystem::path& path);

// Flushes the file's data to the disk; false on failure.
bool FlushToDisk(std::FILE* file);

// True for an existing file that nobody may write: no write permission
// bit, or the read-only attribute on Windows.
bool IsReadOnlyFile(const std::filesystem::path& path);

// Moves `from` over `to` in one step, replacing `to` when it exists.
bool ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kanvo4
