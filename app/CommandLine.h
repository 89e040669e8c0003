#pragma once

#include <string>
#include <string_view>

namespace kanvo4 {

enum class StartAction { RunJob, ShowUsage, ShowVersion };

// "--help" and "-h" show the usage, "--version" the version; every other
// first argument, or none, runs a job.
StartAction ActionFor(std::string_view firstArgument);

std::string UsageText();
std::string VersionText();

// The whole program once the first argument has been taken (UTF-8): help
// and version, or the document with its run mode. Returns the exit status.
int RunProgram(const std::string& firstArgument);

}  // namespace kanvo4
