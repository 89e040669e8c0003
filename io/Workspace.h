#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace kanvo4 {

inline constexpr const char* INPUT_FILE = "temp.txt";
inline constexpr const char* OUTPUT_FILE = "jwc_temp.txt";
inline constexpr const char* COLOUR_FILE = "Iro.txt";

// The folder holding the host's exchange files: the working directory for
// the program, a private folder for tests.
class Workspace {
 public:
  Workspace() = default;
  explicit Workspace(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path PathOf(const std::string& fileName) const { return folder_ / fileName; }

 private:
  std::filesystem::path folder_;
};

}  // namespace kanvo4
