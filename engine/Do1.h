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

  // False when "temp.txt" could not be read or was too large to fill, or
  // "jwc_temp.txt" could not be written.
  bool Succeeded() const { return succeeded_; }

  // Stages, in the order Run calls them.
  void AddColourRecord();
  bool ReadInput();
  void ExtractLoop();
  void RemovePoolLoop();
  void ClassifyNesting();
  void AssociateArcs();
  // False, with a message, when a region has more corners than can be cut.
  bool RegionsWithinLimit();
  void ChainLoopEdges();
  void PrepareRegions();
  void FillRegions();
  bool WriteOutput();

  // Region preparation: diagonals of one loop, bridges of an outer loop to
  // its holes, and the list operations both are built from.
  static void PrepareLoop(Loop& loop);
  void JoinHoles(Loop& outer);
  static void MakeDiagonals(const std::vector<Edge>& boundary, std::vector<Edge>& candidates);
  static void OrientEdges(std::vector<Edge>& edges);
  static void RemoveCrossing(const std::vector<Edge>& reference, std::vector<Edge>& candidates);
  static void RemoveCovering(const std::vector<Edge>& reference, std::vector<Edge>& candidates,
                             int mode);
  static void KeepByRayParity(const std::vector<Edge>& boundary, std::vector<Edge>& candidates,
                              std::int32_t loopKind);
  static void MakeBridges(const std::vector<Edge>& from, const std::vector<Edge>& to,
                          std::vector<Edge>& bridges);
  static void AppendEdges(std::vector<Edge>& target, const std::vector<Edge>& source);

  // Peels the triangles of one region off `working` as "sl" records.
  void Triangulate(std::vector<Edge>& working, std::int32_t loopKind);

  // Appends one finished record, newline included.
  void AppendRecord(std::string record) { outputLines.push_back(std::move(record)); }

  // Geometric operations shared by the stages; they touch no engine state.
  static Vec2 LineIntersection(const Edge& a, const Edge& b);
  // Where the edge's line crosses the y axis; parallel lines that are not
  // steep are compared by it.
  static double YAxisIntercept(const Edge& e);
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
