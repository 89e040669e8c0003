#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arcs/ArcRecord.h"
#include "engine/Loop.h"

namespace kanvo4 {

class Do1;
class TokenRow;

// Circle and arc operations of one engine: reading "ci" lines, replacing
// chords by tangents, and the "sc" records. Holds nothing but its engine.
class ArcHandler {
 public:
  // Largest subdivision factor: 4000 pieces per full circle.
  static constexpr double MAX_SUBDIVISION = 1000.0;
  // Most pieces one arc line may make: a full turn at the largest factor.
  static constexpr double MAX_ARC_PIECES = 5 * MAX_SUBDIVISION;

  explicit ArcHandler(Do1& engine) : engine_(engine) {}

  // Cuts a "ci" line into arc pieces: chords to `pool`, pieces to the arc list.
  void ParseCircleRecord(std::string line, Loop& pool);

  // Completes the piece's chord and middle point and stores both.
  void AddArcPiece(ArcRecord piece, Loop& pool);

  static Vec2 PointOnCircle(const Vec2& centre, double radius, double angle);

  // Replaces chords whose arc bulges into the filled area by tangents.
  void AssociateArcs(std::vector<Loop>& loops, std::vector<ArcRecord>& arcs);

  // Replaces the chord at `position` by the two tangent segments through
  // the apex where the tangents at its ends meet.
  static void SplitArcChord(std::vector<Edge>& edges, std::size_t position,
                            const std::vector<ArcRecord>& arcs);

  // Appends the "sc" records of the arc pieces among a loop's edges.
  void EmitLoopArcs(const std::vector<Edge>& edges);

  // Appends the "sc" record of the arc list's entry `arcIndex`.
  void EmitArcRecord(std::int32_t arcIndex);

 private:
  double SubdivisionFactor() const;
  void AddFullCircle(const TokenRow& row, double factor, Loop& pool);
  void AddArc(const TokenRow& row, double factor, Loop& pool);

  Do1& engine_;
};

}  // namespace kanvo4
