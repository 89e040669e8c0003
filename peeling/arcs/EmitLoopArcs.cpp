/*
 * Walks a loop's edges in order and writes an arc record whenever the piece differs from the last
 * one seen.
 */
#include "peeling/arcs/EmitLoopArcs.h"

#include "figure/ArcPieceRecord.h"

namespace kanvo4 {

namespace {

// "Last piece seen" before a loop's first edge.
constexpr std::int32_t NO_PIECE_SEEN = 999999;

}  // namespace

void EmitLoopArcs(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                  std::vector<std::string>& records, std::vector<ArcRecord>* pieces) {
  std::int32_t last = NO_PIECE_SEEN;
  for (const Edge& edge : edges) {
    // A straight edge leaves last unchanged: pieces 3, none, 3 give one record, but 3, 4, 3 give
    // three.
    if (edge.arcIndex != NO_ARC && edge.arcIndex != last) {
      last = edge.arcIndex;
      records.push_back(ArcPieceRecord(arcs[static_cast<std::size_t>(last)]));
      if (pieces != nullptr) {
        pieces->push_back(arcs[static_cast<std::size_t>(last)]);
      }
    }
  }
}

}  // namespace kanvo4
