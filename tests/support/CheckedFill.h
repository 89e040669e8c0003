#pragma once

#include <cstddef>
#include <string>

#include "support/FillChecker.h"

namespace kanvo4::test {

// One figure filled by the program, in a fresh folder, and the fill judged
// by the fill checker.
struct CheckedFill {
  // The program refused the figure for its size: nothing to judge.
  bool refused = false;
  // Empty when the fill is clean (or refused); else what went wrong: the
  // program's exit status and message, or the checker's description.
  std::string failure;
};

CheckedFill FillAndCheck(const std::string& figureText, const std::string& argument,
                         std::size_t samples = kDefaultFillSamples);

}  // namespace kanvo4::test
