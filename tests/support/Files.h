#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kanvo4::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Names of the files in a folder, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

// "Iro.txt" bytes of 16 CR LF lines: fifteen times `others`, then `fill`.
std::string ColourFile(int fill, int others = 16777215);

}  // namespace kanvo4::test
