#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kanvo4::preview {

inline constexpr const char* PICTURE_FILE = "preview.svg";

struct PreviewOptions {
  bool showUsage = false;
  bool edges = false;
  std::string output;  // empty: PICTURE_FILE in the folder
  std::string folder = ".";
};

// The options of the arguments after the program name; false with `error`
// set when they cannot be understood.
bool ParseArguments(const std::vector<std::string>& arguments, PreviewOptions& options,
                    std::string& error);

std::string UsageText();

// The whole command: reads the folder's temp.txt and jwc_temp.txt, writes
// the picture and names it on `out`; a problem goes to `err` as one line.
// Returns the exit status.
int RunPreview(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace kanvo4::preview
