/*
 * Gives tests a scratch folder and whole-file helpers that throw when a file can't be opened or a
 * write fails, so a broken setup isn't mistaken for empty data.
 */
#include "support/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace kanvo4::test {

TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 generator(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("kanvo4-test-" + std::to_string(generator()));
    // False means the name already exists, so the loop draws another; other failures throw from
    // here.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary folder");
}

TempDir::~TempDir() {
  // Errors go into this code because a destructor must not throw.
  std::error_code ignored;
  // Restores the owner's rights on the folder itself, without which its entries might not be
  // deletable.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps CR LF pairs intact on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration order is unspecified, so sorting makes comparisons repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ColourFile(int fill, int others) {
  std::string bytes;
  for (int i = 0; i < 15; ++i) bytes += std::to_string(others) + "\r\n";
  return bytes + std::to_string(fill) + "\r\n";
}

}  // namespace kanvo4::test
