#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kanvo4::test {

struct ProgramResult {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string standardOutput;
  std::string standardError;
  bool privilegesDropped = true;
};

// Runs the kanvo4 binary in `folder` with `arguments`, feeding `input` to
// its standard input (closed right after, so the program sees no terminal).
ProgramResult RunKanvo4(const std::filesystem::path& folder,
                        const std::vector<std::string>& arguments, const std::string& input = "");

// As RunKanvo4, but the folder is deleted once the program stands in it,
// so that nothing can be read or created there, even by root.
ProgramResult RunKanvo4InRemovedFolder(const std::filesystem::path& folder,
                                       const std::vector<std::string>& arguments);

// As RunKanvo4, but file modes bind the program even when the tests run as
// root; privilegesDropped is false where that cannot be arranged.
ProgramResult RunKanvo4Unprivileged(const std::filesystem::path& folder,
                                    const std::vector<std::string>& arguments);

}  // namespace kanvo4::test
