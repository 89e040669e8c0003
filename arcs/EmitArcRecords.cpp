#include "arcs/ArcHandler.h"
#include "engine/Do1.h"
#include "io/OutputRecords.h"

namespace kanvo4 {

namespace {

// "Last piece seen" before a loop's first edge.
constexpr std::int32_t NO_PIECE_SEEN = 999999;

}  // namespace

// Consecutive edges of one piece (its two tangent segments) give one record.
void ArcHandler::EmitLoopArcs(const std::vector<Edge>& edges) {
  std::int32_t last = NO_PIECE_SEEN;
  for (const Edge& edge : edges) {
    if (edge.arcIndex != NO_ARC && edge.arcIndex != last) {
      last = edge.arcIndex;
      EmitArcRecord(last);
    }
  }
}

void ArcHandler::EmitArcRecord(std::int32_t arcIndex) {
  const ArcRecord& piece = engine_.arcs[static_cast<std::size_t>(arcIndex)];
  engine_.AppendRecord(ArcFillRecord(
      {{piece.centre.x, piece.centre.y, piece.radius, piece.axisRatio, piece.tilt * DEG_TO_RAD,
        piece.startAngle * DEG_TO_RAD, piece.sweep * DEG_TO_RAD},
       piece.fillCode}));
}

}  // namespace kanvo4
