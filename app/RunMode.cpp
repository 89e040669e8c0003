/*
 * Runs one mode and reports its outcome: "/C" returns straight after the chooser, the others read
 * the stored colour and end in the fill job.
 */
#include "app/RunMode.h"

#include "app/ColourTable.h"
#include "fill/FillJob.h"

namespace kanvo4 {

RunOutcome DispatchRunMode(RunEnvironment& environment) {
  ColourTable colourTable(environment);
  const std::string& argument = environment.runArgument;
  RunOutcome outcome;
  if (argument == "/C") {
    outcome.succeeded = colourTable.ChooseFillColour();
    return outcome;
  }
  outcome.fillColour = colourTable.ReadFillColour();
  if (argument == "/J") {
    outcome.fillColour = USE_HOST_COLOUR;
    // Changes one entry of the table just read; writing without that read would lose the other 15
    // colours.
    colourTable.SetEntry(16, USE_HOST_COLOUR);
    outcome.succeeded = colourTable.WriteTable();
  }
  const bool filled = RunFillJob(outcome.fillColour, environment);
  // The fill runs even after a failed table write, so both results count.
  outcome.succeeded = outcome.succeeded && filled;
  return outcome;
}

}  // namespace kanvo4
