#pragma once

#include <string>

#include "io/Workspace.h"
#include "platform/Platform.h"

namespace kanvo4 {

// What one run reads from outside the figure: the first command-line
// argument (empty when absent), where the files are, and the platform.
struct RunEnvironment {
  std::string runArgument;
  Workspace files;
  Platform& platform;
};

}  // namespace kanvo4
