/*
 * Picks the job from the first argument: "/C" only chooses a colour and returns, while the other
 * modes settle the fill colour first and then run the engine.
 */
#include "app/CKanvo4Doc.h"

#include "app/Do2.h"
#include "engine/Do1.h"

namespace kanvo4 {

bool CKanvo4Doc::OnNewDocument() {
  Do2 colourTable(environment_);
  const std::string& argument = environment_.runArgument;
  if (argument == "/C") {
    jobSucceeded_ = colourTable.ChooseFillColour();
    return true;
  }
  fillColour_ = colourTable.ReadFillColour();
  if (argument == "/J") {
    fillColour_ = USE_HOST_COLOUR;
    colourTable.SetEntry(16, USE_HOST_COLOUR);
    jobSucceeded_ = colourTable.WriteTable();
  }
  RunEngine();
  return true;
}

void CKanvo4Doc::RunEngine() {
  Do1 engine(fillColour_, environment_);
  engine.Run();
  // Keeps a failed table write on record even when the fill after it succeeds.
  jobSucceeded_ = jobSucceeded_ && engine.Succeeded();
}

}  // namespace kanvo4
