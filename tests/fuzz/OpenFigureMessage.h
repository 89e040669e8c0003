#pragma once

#include <string>
#include <string_view>

#include "io/Messages.h"

namespace kanvo4::test {

// The message for lines that enclose nothing: the job fails, in order.
inline bool IsOpenFigure(std::string_view message) {
  return message.starts_with(std::string("temp.txt: ") + MSG_NOTHING_ENCLOSED);
}

}  // namespace kanvo4::test
