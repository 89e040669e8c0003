#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arcs/ArcRecord.h"
#include "engine/Edge.h"
#include "engine/Loop.h"
#include "engine/RunEnvironment.h"
#include "engine/Vec2.h"

namespace kanvo4 {

// The fill engine: owns all data of one fill job and runs its stages once,
// from "temp.txt" to "jwc_temp.txt".
class Do1 {
 public:
  Do1(std::int32_t fillColour, RunEnvironment& environment);

  // The ten stages in their fixed order.
  void Run();

  // False when "temp.txt" could not be read or "jwc_temp.txt" not written.
  bool Succeeded() const { return succeeded_; }

  // Stages, in the order Run calls them.
  void AddColourRecord();
  bool ReadInput();
  void ExtractLoop();
  void RemovePoolLoop();
  void ClassifyNesting();
  void AssociateArcs();
  void ChainLoopEdges();
  void PrepareRegions();
  void FillRegions();
  bool WriteOutput();

  // Region steps per loop.
  void PrepareLoop(Loop& loop);
  void JoinHoles(std::size_t outerPosition);
  void Triangulate(Loop& loop);

  // Appends one finished record, newline included.
  void AppendRecord(std::string record) { outputLines.push_back(std::move(record)); }

  // Geometric operations shared by the stages; they touch no engine state.
  static Vec2 LineIntersection(const Edge& a, const Edge& b);
  static void SwapEnds(Edge& e);

  const std::string& RunArgument() const { return environment_.runArgument; }

  std::vector<std::string> outputLines;
  std::vector<Loop> loops;
  std::vector<ArcRecord> arcs;

 private:
  std::int32_t fillColour_;
  RunEnvironment& environment_;
  bool succeeded_ = true;
};

}  // namespace kanvo4
