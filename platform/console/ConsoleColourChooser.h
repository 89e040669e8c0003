#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

#include "platform/Platform.h"

namespace kanvo4 {

// The colour chooser of a build without a window system: one answer read
// from `input`. On a terminal it first shows the colours as swatches and
// asks again after an answer it cannot read; otherwise such an answer
// cancels with a message on `messages`.
std::optional<std::int32_t> ChooseColourFromConsole(std::int32_t initial,
                                                    const ColourTableEntries& custom,
                                                    std::istream& input, std::ostream& messages,
                                                    bool interactive);

}  // namespace kanvo4
