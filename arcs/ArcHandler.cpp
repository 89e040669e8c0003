#include "arcs/ArcHandler.h"

#include "engine/Do1.h"

namespace kanvo4 {

// Circles and arcs are not cut into pieces yet: "ci" lines add nothing.
void ArcHandler::ParseCircleRecord(std::string line, Loop& pool) {
  static_cast<void>(line);
  static_cast<void>(pool);
}

void ArcHandler::AssociateArcs(std::vector<Loop>& loops, std::vector<ArcRecord>& arcs) {
  static_cast<void>(loops);
  static_cast<void>(arcs);
}

void ArcHandler::EmitLoopArcs(const std::vector<Edge>& edges) { static_cast<void>(edges); }

}  // namespace kanvo4
