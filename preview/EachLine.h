#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kanvo4::preview {

// What a line reader says about one line: nothing, or what is wrong with it.
using LineCheck = std::function<std::optional<std::string>(const std::string& line)>;

// Hands each line of `path` to `readLine`. The first problem it reports
// becomes `error`, naming the file (as `displayName`), the line number and
// the line itself.
bool ReadEachLine(const std::filesystem::path& path, const std::string& displayName,
                  const LineCheck& readLine, std::string& error);

}  // namespace kanvo4::preview
