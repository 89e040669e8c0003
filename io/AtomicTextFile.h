#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "io/Workspace.h"
#include "platform/Platform.h"

namespace kanvo4 {

// Joins the lines and turns each "\n" into CR LF, as text mode writes them.
std::string ToTextModeBytes(const std::vector<std::string>& lines);

// Replaces `target` with the text in one step: written beside it under a
// fresh name, flushed to disk, then renamed over it. A read-only target is
// not replaced. On failure the old file is untouched and no temporary file
// stays behind.
bool ReplaceTextFile(const std::filesystem::path& target, const std::vector<std::string>& lines);

// ReplaceTextFile for a workspace file; a failure shows
// "<name>: ファイルに書き込めません" and returns false.
bool WriteTextFile(const Workspace& files, const std::string& name,
                   const std::vector<std::string>& lines, Platform& platform);

}  // namespace kanvo4
