#include "faces/FaceFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "faces/ChordPieces.h"
#include "faces/FaceRecords.h"
#include "faces/FilledArea.h"
#include "faces/InputBounds.h"
#include "faces/PieceFill.h"
#include "faces/RefinePieces.h"
#include "faces/Subdivision.h"
#include "figure/ArcPieceRecord.h"

namespace kanvo4 {

namespace {

using faces::PieceFill;
using faces::Segment;

using faces::NO_PIECE;

// Adding zero turns -0 into +0: both are one point, and must print alike.
Vec2 Plain(const Vec2& v) { return Vec2(v.x + 0.0, v.y + 0.0); }

// Every edge as one segment, each its own origin; chords' borders traced.
std::vector<Segment> SegmentsOf(const std::vector<Edge>& edges,
                                const std::vector<std::int32_t>& pieceOf,
                                std::vector<faces::OriginRole>& roles) {
  std::vector<Segment> segments;
  segments.reserve(edges.size());
  roles.assign(edges.size(), faces::OriginRole());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    segments.push_back({Plain(edges[k].start), Plain(edges[k].end), static_cast<std::int32_t>(k)});
    roles[k].traced = pieceOf[k] != NO_PIECE;
  }
  return segments;
}

// The edges again, and where tangents replace a chord, the triangle of the
// chord and its tangents as a cut-out: the filled area less the cut-outs is
// the area on the chords less what the pieces' records fill.
std::vector<Segment> SegmentsWithCutOuts(const std::vector<Edge>& edges,
                                         const std::vector<std::int32_t>& pieceOf,
                                         const std::vector<PieceFill>& fills,
                                         std::vector<faces::OriginRole>& roles,
                                         std::vector<std::int32_t>& pieceOfOrigin) {
  std::vector<Segment> segments = SegmentsOf(edges, pieceOf, roles);
  pieceOfOrigin = pieceOf;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    roles[k].traced = false;
    const std::int32_t piece = pieceOf[k];
    if (piece == NO_PIECE ||
        fills[static_cast<std::size_t>(piece)].kind != PieceFill::Kind::TANGENTS) {
      continue;
    }
    const Vec2 from = segments[k].from;
    const Vec2 to = segments[k].to;
    const Vec2 apex = Plain(fills[static_cast<std::size_t>(piece)].apex);
    const int turn = faces::Orientation(from, apex, to);
    if (turn == 0) {
      continue;
    }
    // Crossing a side of a triangle from its right to its left enters it when
    // the triangle turns left, and the chord runs against the turn.
    roles[k].cutOutStep = static_cast<std::int8_t>(-turn);
    const auto origin = static_cast<std::int32_t>(roles.size());
    faces::OriginRole tangents;
    tangents.encloses = false;
    tangents.cutOutStep = static_cast<std::int8_t>(turn);
    roles.push_back(tangents);
    pieceOfOrigin.push_back(piece);
    segments.push_back({from, apex, origin});
    segments.push_back({apex, to, origin});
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

// One attempt at the fill of a figure's edges and pieces.
struct Attempt {
  faces::FilledArea area;
  std::vector<PieceFill> fills;
  // Pieces whose chord borders the area only in part, or whose cut-out
  // overlaps another, sticks out of the area or holds a part of what
  // encloses it: finer pieces fit the area better.
  std::vector<bool> uneven;
};

// First the area on the chords decides each piece; then, if any chord gives
// way to tangents, the triangles between them are cut out of that area.
Attempt FillOnce(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs) {
  const std::vector<std::int32_t> pieceOf = faces::ChordPieces(edges, arcs);
  std::vector<faces::OriginRole> roles;
  std::vector<Segment> segments = SegmentsOf(edges, pieceOf, roles);
  Attempt attempt;
  attempt.area = faces::FillArea(std::move(segments), roles, FACE_SNAP_DISTANCE);
  attempt.fills = DecidePieces(edges, arcs, pieceOf, attempt.area.borders);
  attempt.uneven.assign(arcs.size(), false);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (pieceOf[k] != NO_PIECE && attempt.area.borders[k] == faces::Border::MIXED) {
      attempt.uneven[static_cast<std::size_t>(pieceOf[k])] = true;
    }
  }
  if (AnyTangents(attempt.fills)) {
    std::vector<std::int32_t> pieceOfOrigin;
    segments = SegmentsWithCutOuts(edges, pieceOf, attempt.fills, roles, pieceOfOrigin);
    attempt.area = faces::FillArea(std::move(segments), roles, FACE_SNAP_DISTANCE);
    for (std::size_t origin = 0; origin < roles.size(); ++origin) {
      if (attempt.area.unevenCutOut[origin]) {
        attempt.uneven[static_cast<std::size_t>(pieceOfOrigin[origin])] = true;
      }
    }
  }
  return attempt;
}

// Refining is worth a new attempt when some pieces are uneven and there are
// not so many that the figure would more than double (or, for a small one,
// grow by more than FACE_REFINEMENT_FLOOR pieces): stacks of pieces drawn
// over one another stay uneven however fine they are cut.
bool WorthRefining(const std::vector<bool>& uneven, std::size_t edgeCount) {
  const auto count = static_cast<std::size_t>(std::count(uneven.begin(), uneven.end(), true));
  const std::size_t added = count * static_cast<std::size_t>(FACE_REFINEMENT_PARTS - 1);
  return count > 0 && added <= std::max(edgeCount, FACE_REFINEMENT_FLOOR);
}

}  // namespace

std::optional<FaceFillResult> FaceFill(const std::vector<Edge>& edges,
                                       const std::vector<ArcRecord>& arcs) {
  if (edges.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4) ||
      !faces::WithinBounds(edges, arcs, FACE_MAX_COORDINATE)) {
    return std::nullopt;
  }
  Attempt attempt = FillOnce(edges, arcs);
  // The figure is copied only to be refined.
  std::vector<Edge> finerEdges;
  std::vector<ArcRecord> finerArcs;
  const std::vector<ArcRecord>* pieces = &arcs;
  for (int round = 0;
       round < FACE_REFINEMENTS &&
       WorthRefining(attempt.uneven, round == 0 ? edges.size() : finerEdges.size());
       ++round) {
    if (round == 0) {
      finerEdges = edges;
      finerArcs = arcs;
      pieces = &finerArcs;
    }
    faces::RefinePieces(finerEdges, finerArcs, attempt.uneven, FACE_REFINEMENT_PARTS);
    attempt = FillOnce(finerEdges, finerArcs);
  }
  FaceFillResult result;
  result.arcRecords = ArcRecords(*pieces, attempt.fills);
  faces::SortTriangles(attempt.area.triangles);
  result.triangleRecords = faces::TriangleRecordsOf(attempt.area.triangles);
  result.triangles = std::move(attempt.area.triangles);
  return result;
}

}  // namespace kanvo4
