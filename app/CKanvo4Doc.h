#pragma once

#include <cstdint>

#include "app/ColourValue.h"
#include "engine/RunEnvironment.h"

namespace kanvo4 {

// The one document of a run; creating it runs the job chosen by the first
// command-line argument.
class CKanvo4Doc {
 public:
  explicit CKanvo4Doc(RunEnvironment& environment) : environment_(environment) {}

  // The run-mode dispatch: "/C" colour chooser, "/J" host line colour and
  // fill, anything else fill with the stored colour. Always true.
  bool OnNewDocument();

  std::int32_t FillColour() const { return fillColour_; }
  // False when a file could not be read or written as the mode needed.
  bool JobSucceeded() const { return jobSucceeded_; }

 private:
  void RunEngine();

  RunEnvironment& environment_;
  std::int32_t fillColour_ = USE_HOST_COLOUR;
  bool jobSucceeded_ = true;
};

}  // namespace kanvo4
