/*
 * Gives file opening, exclusive creation, flushing and replacing one set of signatures over a
 * Windows and a POSIX implementation, while the path helpers are shared. Failures come back as an
 * empty handle or false. To replace a file, the steps go in order: CreateExclusive, write,
 * FlushToDisk, close, then ReplaceWith.
 */
#include "io/FileHandle.h"

#include <fcntl.h>

#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kanvo4 {

std::string FullPathText(const std::filesystem::path& path) {
  std::error_code ignored;
  // On failure this overload returns an empty path, and the path is then shown as it was given.
  const std::filesystem::path full = std::filesystem::absolute(path, ignored);
  // UTF-8 on every platform: a folder name in any script must survive.
  const std::u8string text = (full.empty() ? path : full).u8string();
  return std::string(text.begin(), text.end());
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A missing file, a directory or a failed query counts as not read-only.
  if (error || !std::filesystem::is_regular_file(status)) return false;
  const perms anyWrite = perms::owner_write | perms::group_write | perms::others_write;
  return (status.permissions() & anyWrite) == perms::none;
}

#ifdef _WIN32

FileHandle OpenForReading(const std::filesystem::path& path) {
  return FileHandle(_wfopen(path.c_str(), L"rb"));
}

FileHandle CreateExclusive(const std::filesystem::path& path) {
  int fd = -1;
  if (_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
                _S_IREAD | _S_IWRITE) != 0) {
    return FileHandle();
  }
  std::FILE* file = _fdopen(fd, "wb");
  // Until the stream exists nothing else owns the descriptor, so it must be closed here or it
  // leaks.
  if (file == nullptr) _close(fd);
  return FileHandle(file);
}

// The order matters: fflush hands the C library's buffer to the system, and _commit can write out
// just what the system already has.
bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

bool ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

#else

FileHandle OpenForReading(const std::filesystem::path& path) {
  return FileHandle(std::fopen(path.c_str(), "rb"));
}

FileHandle CreateExclusive(const std::filesystem::path& path) {
  // O_EXCL makes the call fail when the name exists; 0666 is narrowed by the process umask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return FileHandle();
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) ::close(fd);
  return FileHandle(file);
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0; }

bool ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to) {
  // rename works within one file system, so both paths must lie on the same one.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

#endif

}  // namespace kanvo4
