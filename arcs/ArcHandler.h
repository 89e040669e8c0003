#pragma once

#include <string>
#include <vector>

#include "arcs/ArcRecord.h"
#include "engine/Loop.h"

namespace kanvo4 {

class Do1;

// Circle and arc operations of one engine: reading "ci" lines, replacing
// chords by tangents, and the "sc" records. Holds nothing but its engine.
class ArcHandler {
 public:
  explicit ArcHandler(Do1& engine) : engine_(engine) {}

  // Cuts a "ci" line into arc pieces: chords to `pool`, pieces to the arc list.
  void ParseCircleRecord(std::string line, Loop& pool);

  // Replaces chords whose arc bulges into the filled area by tangents.
  void AssociateArcs(std::vector<Loop>& loops, std::vector<ArcRecord>& arcs);

  // Appends the "sc" records of the arc pieces among a loop's edges.
  void EmitLoopArcs(const std::vector<Edge>& edges);

 private:
  Do1& engine_;
};

}  // namespace kanvo4
