#pragma once

#include <string>
#include <string_view>

namespace kanvo4::preview {

// A file line fit for a one-line message: control characters shown as
// '?', a very long line cut short with "...".
std::string QuotedLine(std::string_view line);

}  // namespace kanvo4::preview
