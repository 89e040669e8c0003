/*
 * Passes one arc piece's fields to ArcFillRecord in its order, with the three angles turned from
 * degrees to radians.
 */
#include "figure/ArcPieceRecord.h"

#include "io/OutputRecords.h"

namespace kanvo4 {

std::string ArcPieceRecord(const ArcRecord& piece) {
  return ArcFillRecord(
      {{piece.centre.x, piece.centre.y, piece.radius, piece.axisRatio, piece.tilt * DEG_TO_RAD,
        piece.startAngle * DEG_TO_RAD, piece.sweep * DEG_TO_RAD},
       piece.fillCode});
}

}  // namespace kanvo4
