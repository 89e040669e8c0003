#pragma once

#include <cstdint>

#include "io/RunEnvironment.h"
#include "platform/ColourValue.h"

namespace kanvo4 {

// What a run did.
struct RunOutcome {
  // The colour the fill used; USE_HOST_COLOUR also when nothing was filled.
  std::int32_t fillColour = USE_HOST_COLOUR;
  // False when a file could not be read or written as the mode needed, or
  // the figure was too large to fill.
  bool succeeded = true;
};

// The run-mode dispatch on the first command-line argument: "/C" the colour
// chooser alone, "/J" the host's line colour from now on and a fill, anything
// else a fill with the stored colour.
RunOutcome DispatchRunMode(RunEnvironment& environment);

}  // namespace kanvo4
