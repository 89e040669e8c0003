#include "engine/Do1.h"

#include "arcs/ArcHandler.h"

namespace kanvo4 {

Do1::Do1(std::int32_t fillColour, RunEnvironment& environment)
    : fillColour_(fillColour), environment_(environment) {}

void Do1::Run() {
  AddColourRecord();
  // An unreadable or too large figure still gets a fresh "jwc_temp.txt" holding at
  // most the colour record, so the host never takes up a stale fill.
  if (ReadInput()) {
    while (!loops.front().edges.empty()) {
      ExtractLoop();
    }
    RemovePoolLoop();
    ClassifyNesting();
    AssociateArcs();
    if (RegionsWithinLimit()) {
      ChainLoopEdges();
      PrepareRegions();
      FillRegions();
    } else {
      succeeded_ = false;
    }
  } else {
    succeeded_ = false;
  }
  if (!WriteOutput()) {
    succeeded_ = false;
  }
}

void Do1::RemovePoolLoop() { loops.erase(loops.begin()); }

void Do1::AssociateArcs() {
  ArcHandler handler(*this);
  handler.AssociateArcs(loops, arcs);
}

}  // namespace kanvo4
