#include "faces/FaceFill.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "faces/FaceRecords.h"
#include "faces/FilledArea.h"
#include "faces/InputBounds.h"
#include "faces/PieceFill.h"
#include "faces/Subdivision.h"
#include "figure/ArcPieceRecord.h"

namespace kanvo4 {

namespace {

using faces::PieceFill;
using faces::Segment;

constexpr std::int32_t NO_PIECE = -1;

// Adding zero turns -0 into +0: both are one point, and must print alike.
Vec2 Plain(const Vec2& v) { return Vec2(v.x + 0.0, v.y + 0.0); }

// The piece each edge is the chord of; only the first edge naming a piece
// counts as its chord, and an index outside the list names none.
std::vector<std::int32_t> PieceOfEdges(const std::vector<Edge>& edges, std::size_t pieceCount) {
  std::vector<std::int32_t> pieceOf(edges.size(), NO_PIECE);
  std::vector<bool> seen(pieceCount, false);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const std::int32_t index = edges[k].arcIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < pieceCount &&
        !seen[static_cast<std::size_t>(index)]) {
      seen[static_cast<std::size_t>(index)] = true;
      pieceOf[k] = index;
    }
  }
  return pieceOf;
}

// Every edge as one segment, or as its piece's two tangents where decided so.
std::vector<Segment> SegmentsOf(const std::vector<Edge>& edges,
                                const std::vector<std::int32_t>& pieceOf,
                                const std::vector<PieceFill>& fills) {
  std::vector<Segment> segments;
  segments.reserve(edges.size());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const auto origin = static_cast<std::int32_t>(k);
    const Vec2 from = Plain(edges[k].start);
    const Vec2 to = Plain(edges[k].end);
    const std::int32_t piece = pieceOf[k];
    if (piece != NO_PIECE &&
        fills[static_cast<std::size_t>(piece)].kind == PieceFill::Kind::TANGENTS) {
      const Vec2 apex = Plain(fills[static_cast<std::size_t>(piece)].apex);
      segments.push_back({from, apex, origin});
      segments.push_back({apex, to, origin});
    } else {
      segments.push_back({from, to, origin});
    }
  }
  return segments;
}

// Tangents that reach beyond the coordinate limit are not drawn.
bool ApexWithin(const PieceFill& fill) {
  return std::fabs(fill.apex.x) <= FACE_MAX_COORDINATE &&
         std::fabs(fill.apex.y) <= FACE_MAX_COORDINATE;
}

std::vector<PieceFill> DecidePieces(const std::vector<Edge>& edges,
                                    const std::vector<ArcRecord>& arcs,
                                    const std::vector<std::int32_t>& pieceOf,
                                    const std::vector<faces::Border>& borders) {
  std::vector<PieceFill> fills(arcs.size());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const std::int32_t piece = pieceOf[k];
    if (piece == NO_PIECE) {
      continue;
    }
    PieceFill fill =
        faces::DecidePiece(edges[k], arcs[static_cast<std::size_t>(piece)], borders[k]);
    if (fill.kind == PieceFill::Kind::TANGENTS && !ApexWithin(fill)) {
      fill = PieceFill();
    }
    fills[static_cast<std::size_t>(piece)] = fill;
  }
  return fills;
}

bool AnyTangents(const std::vector<PieceFill>& fills) {
  for (const PieceFill& fill : fills) {
    if (fill.kind == PieceFill::Kind::TANGENTS) {
      return true;
    }
  }
  return false;
}

// A piece drawn again at the same place (a circle drawn twice, an arc of
// many turns) gets its record once.
std::vector<std::string> ArcRecords(const std::vector<ArcRecord>& arcs,
                                    const std::vector<PieceFill>& fills) {
  std::vector<std::string> records;
  std::set<std::string> given;
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    if (fills[k].kind == PieceFill::Kind::NONE) {
      continue;
    }
    ArcRecord piece = arcs[k];
    piece.fillCode =
        fills[k].kind == PieceFill::Kind::TANGENTS ? ARC_FILL_TANGENTS : ARC_FILL_SEGMENT;
    std::string record = ArcPieceRecord(piece);
    if (given.insert(record).second) {
      records.push_back(std::move(record));
    }
  }
  return records;
}

}  // namespace

// First the area on the chords decides each piece; then, if any chord gives
// way to tangents, the area is found again with them in its place.
std::optional<FaceFillResult> FaceFill(const std::vector<Edge>& edges,
                                       std::vector<ArcRecord> arcs) {
  if (edges.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2) ||
      !faces::WithinBounds(edges, arcs, FACE_MAX_COORDINATE)) {
    return std::nullopt;
  }
  const auto origins = static_cast<std::int32_t>(edges.size());
  const std::vector<std::int32_t> pieceOf = PieceOfEdges(edges, arcs.size());
  std::vector<PieceFill> fills(arcs.size());
  faces::FilledArea area =
      faces::FillArea(SegmentsOf(edges, pieceOf, fills), origins, FACE_SNAP_DISTANCE);
  fills = DecidePieces(edges, arcs, pieceOf, area.borders);
  if (AnyTangents(fills)) {
    area = faces::FillArea(SegmentsOf(edges, pieceOf, fills), origins, FACE_SNAP_DISTANCE);
  }
  FaceFillResult result;
  result.arcRecords = ArcRecords(arcs, fills);
  faces::SortTriangles(area.triangles);
  for (const auto& triangle : area.triangles) {
    result.triangleRecords.push_back(faces::TriangleRecordOf(triangle));
  }
  result.triangles = std::move(area.triangles);
  return result;
}

}  // namespace kanvo4
