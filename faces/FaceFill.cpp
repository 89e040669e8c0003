// The face engine: the figure's lines and arc pieces cut the plane into
// faces, the faces' outer rings decide which are filled, and the pieces
// whose chords border the fill get their records. The stages, in order
// (faces/README.md maps them and the engine's words):
//
//   FaceFill   1. slots       overlapping pieces of one circle cut where
//                             their ends lie (arcs/CircleSlots), and
//                             pieces cut where a line or a circle touches
//                             them (arcs/ContactCuts)
//              2. settle      rounds of one fill each (Settle), pieces
//                             whose tangents' triangle is not clear cut
//                             finer between rounds (arcs/RefinePieces)
//              3. boundary    the filled area's boundary alone, as a
//                             figure (arcs/BoundaryFigure), filled again
//                             in fewer records where it can be (LeanFill)
//              4. records     "sc" and "sl" records (FaceRecords)
//   FillOnce   one fill: each piece's tangent apex (arcs/TangentApex), the
//              clear circles (arcs/ClearCircles), then FillWith; the chord
//              of each piece (arcs/ChordPieces) is found once, and carried
//              as pieces are cut
//   FillWith   a. layout      lines, chords, tangents and apex polygons as
//                             segments with their roles (BuildLayout)
//              b. plane       the segments joined, snapped and cut into
//                             faces (rings/CutPlane, plane/Subdivide)
//              c. fill        the filled faces by their rings, pinches
//                             between touching curves opened
//                             (rings/FillFaces)
//              d. walls       what each wall is to the fill
//                             (rings/BoundaryWalls)
//              e. pieces      each piece decided on the walls of its chord
//                             and the triangle of its tangents
//                             (arcs/TangentTriangles, arcs/PieceDecisions)

#include "faces/FaceFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "faces/arcs/BoundaryFigure.h"
#include "faces/arcs/ChordPieces.h"
#include "faces/arcs/ClearCircles.h"
#include "faces/arcs/CircleSlots.h"
#include "faces/arcs/ContactCuts.h"
#include "faces/FaceRecords.h"
#include "faces/rings/BoundaryWalls.h"
#include "faces/rings/FilledArea.h"
#include "faces/InputBounds.h"
#include "faces/arcs/PieceDecisions.h"
#include "faces/arcs/PieceFill.h"
#include "faces/arcs/RefinePieces.h"
#include "faces/arcs/ReplacePieces.h"
#include "faces/plane/Subdivision.h"
#include "faces/arcs/TangentApex.h"
#include "faces/arcs/TangentTriangles.h"
#include "figure/ArcPieceRecord.h"
#include "geometry/Figure.h"

namespace kanvo4 {

namespace {

using faces::PieceFill;
using faces::Segment;

using faces::NO_ORIGIN;
using faces::NO_PIECE;
using faces::Plain;

// Tangents that reach beyond the coordinate limit are not drawn.
bool ApexWithin(const Vec2& apex) {
  return std::fabs(apex.x) <= FACE_MAX_COORDINATE && std::fabs(apex.y) <= FACE_MAX_COORDINATE;
}

// Tangents within the snapping distance of their chord: arc, chord and
// tangents are one line at the precision of the figure. An ellipse's
// crossing stands off its chord's middle along the chord, so its distance
// to the chord itself is what counts.
bool Flat(const ArcRecord& piece, const Vec2& apex) {
  if (IsElliptic(piece)) {
    return faces::ApexDistance(piece, apex) <= FACE_SNAP_DISTANCE;
  }
  const double midX = (piece.chord.start.x + piece.chord.end.x) * 0.5;
  const double midY = (piece.chord.start.y + piece.chord.end.y) * 0.5;
  const double dx = apex.x - midX;
  const double dy = apex.y - midY;
  return std::sqrt(dx * dx + dy * dy) <= FACE_SNAP_DISTANCE;
}

// Where each piece's tangents meet, for pieces whose tangents stand apart
// from their chord: a flat piece is its chord alone.
std::vector<std::optional<Vec2>> Apexes(const std::vector<ArcRecord>& arcs) {
  std::vector<std::optional<Vec2>> apexes(arcs.size());
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    const std::optional<Vec2> apex = faces::TangentApex(arcs[p]);
    if (apex && ApexWithin(*apex) && !Flat(arcs[p], *apex)) {
      apexes[p] = Plain(*apex);
    }
  }
  return apexes;
}

// One number per circle or ellipse the pieces lie on.
std::vector<std::int32_t> CircleNumbers(const std::vector<ArcRecord>& arcs) {
  std::vector<std::size_t> order(arcs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto key = [&arcs](std::size_t p) { return CurveKey(arcs[p]); };
  std::sort(order.begin(), order.end(),
            [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<std::int32_t> numbers(arcs.size());
  std::int32_t circle = -1;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || key(order[k]) != key(order[k - 1])) {
      ++circle;
    }
    numbers[order[k]] = circle;
  }
  return numbers;
}

// The segments of one attempt: every edge as its own origin, then each
// piece's tangents as one origin more, which only cut the plane finer.
struct Layout {
  std::vector<Segment> segments;
  std::vector<faces::OriginRole> roles;
  std::vector<std::int32_t> chordPiece;
  std::vector<faces::PieceOrigins> pieces;
};

// The side of a clear circle's apex polygon through a piece's first end
// stands for its chord, in the chord's direction: the circle's centre lies
// on the same side of both.
Segment ApexSide(const std::vector<Edge>& edges, const std::vector<std::int32_t>& chordOf,
                 const std::vector<std::optional<Vec2>>& apexes, std::size_t p,
                 std::size_t before) {
  const auto k = static_cast<std::size_t>(chordOf[p]);
  const Edge& previous = edges[static_cast<std::size_t>(chordOf[before])];
  const Vec2& a = *apexes[before];
  const Vec2& b = *apexes[p];
  return faces::StartsFromBefore(edges[k], previous) ? Segment{a, b, static_cast<std::int32_t>(k)}
                                              : Segment{b, a, static_cast<std::int32_t>(k)};
}

std::vector<std::int32_t> ChordsOf(const std::vector<std::int32_t>& pieceOf, std::size_t pieces) {
  std::vector<std::int32_t> chordOf(pieces, NO_ORIGIN);
  for (std::size_t k = 0; k < pieceOf.size(); ++k) {
    if (pieceOf[k] != NO_PIECE) {
      chordOf[static_cast<std::size_t>(pieceOf[k])] = static_cast<std::int32_t>(k);
    }
  }
  return chordOf;
}

// Per line, the first line drawn on the same two ends (either way round):
// a side drawn twice is one straight curve, parting the faces one line
// would.
std::vector<std::size_t> FirstOnSameEnds(const std::vector<Edge>& edges,
                                         const std::vector<std::int32_t>& pieceOf) {
  std::vector<std::size_t> first(edges.size());
  std::map<std::tuple<double, double, double, double>, std::size_t> seen;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    first[k] = k;
    if (pieceOf[k] != NO_PIECE) {
      continue;
    }
    const Vec2 a = Plain(edges[k].start);
    const Vec2 b = Plain(edges[k].end);
    const bool forward = !LessXThenY(b, a);
    const Vec2& low = forward ? a : b;
    const Vec2& high = forward ? b : a;
    first[k] = seen.emplace(std::make_tuple(low.x, low.y, high.x, high.y), k).first->second;
  }
  return first;
}

Layout BuildLayout(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
              const std::vector<std::int32_t>& pieceOf,
              const std::vector<std::optional<Vec2>>& apexes,
              const std::vector<std::int32_t>& clearBefore) {
  Layout layout;
  const bool anyPieces = !apexes.empty();
  layout.segments.reserve(edges.size());
  layout.roles.assign(edges.size(), faces::OriginRole{.encloses = true, .traced = anyPieces});
  layout.chordPiece = pieceOf;
  layout.pieces.resize(apexes.size());
  const std::vector<std::int32_t> circles = CircleNumbers(arcs);
  const std::vector<std::size_t> sameEnds =
      anyPieces ? FirstOnSameEnds(edges, pieceOf) : std::vector<std::size_t>();
  std::vector<std::int32_t> chordOf;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    layout.segments.push_back(
        {Plain(edges[k].start), Plain(edges[k].end), static_cast<std::int32_t>(k)});
    // Each line a straight curve, numbered after the circles.
    if (anyPieces && pieceOf[k] == NO_PIECE) {
      layout.roles[k].curve = static_cast<std::int32_t>(arcs.size() + sameEnds[k]);
      layout.roles[k].straight = true;
    }
  }
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (pieceOf[k] == NO_PIECE) {
      continue;
    }
    const auto p = static_cast<std::size_t>(pieceOf[k]);
    layout.pieces[p].chord = static_cast<std::int32_t>(k);
    layout.roles[k].curve = circles[p];
    if (clearBefore[p] != NO_PIECE) {
      if (chordOf.empty()) {
        chordOf = ChordsOf(pieceOf, arcs.size());
      }
      layout.segments[k] =
          ApexSide(edges, chordOf, apexes, p, static_cast<std::size_t>(clearBefore[p]));
      continue;
    }
    if (!apexes[p]) {
      continue;
    }
    const auto origin = static_cast<std::int32_t>(layout.roles.size());
    layout.pieces[p].tangents = origin;
    layout.roles.push_back(faces::OriginRole{.encloses = false, .traced = true});
    layout.chordPiece.push_back(NO_PIECE);
    layout.segments.push_back({layout.segments[k].from, *apexes[p], origin});
    layout.segments.push_back({*apexes[p], layout.segments[k].to, origin});
  }
  return layout;
}

// A piece drawn again at the same place (a circle drawn twice, an arc of
// many turns) gets its record once.
void AddArcRecords(const std::vector<ArcRecord>& arcs, const std::vector<PieceFill>& fills,
                   FaceFillResult& result) {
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
      result.arcRecords.push_back(std::move(record));
      result.arcs.push_back(piece);
    }
  }
}

bool AnyFill(const std::vector<PieceFill>& fills) {
  return std::any_of(fills.begin(), fills.end(),
                     [](const PieceFill& fill) { return fill.kind != PieceFill::Kind::NONE; });
}

bool Any(const std::vector<bool>& flags) {
  return std::find(flags.begin(), flags.end(), true) != flags.end();
}

// One attempt at the fill of a figure's edges and pieces.
struct Attempt {
  std::vector<std::array<Vec2, 3>> triangles;
  std::vector<PieceFill> fills;
  // Pieces whose triangle between chord and tangents holds or touches
  // something else: finer pieces part the plane as their arc does.
  std::vector<bool> unclear;
  // The plane the fill was decided on, and what each wall is to the fill.
  faces::FilledArea area;
  std::vector<faces::WallSide> sides;
  faces::WallOrigins along;
  std::vector<faces::OriginRole> roles;
  std::vector<faces::PieceOrigins> pieces;
};

// One triangulation of lines, chords and tangents: the area on the chords
// decides each piece; where tangents replace a chord, the triangle between
// them is left out of the fill.
Attempt FillWith(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                 const std::vector<std::int32_t>& pieceOf,
                 const std::vector<std::optional<Vec2>>& apexes, const faces::ClearPieces& clear,
                 std::vector<std::size_t>& filledAround) {
  Layout layout = BuildLayout(edges, arcs, pieceOf, apexes, clear.before);
  Attempt attempt;
  faces::Subdivision plane =
      faces::CutPlane(std::move(layout.segments), layout.roles, FACE_SNAP_DISTANCE);
  attempt.area = faces::FillFaces(std::move(plane), layout.roles, FACE_SNAP_DISTANCE);
  const faces::FilledArea& area = attempt.area;
  attempt.along = faces::OriginsOfWalls(area.plane);
  attempt.sides = faces::BoundaryWalls(area, attempt.along, layout.roles);
  const std::vector<std::int32_t> tangentTriangles =
      faces::TangentTriangles(area.plane, attempt.along, layout.pieces, layout.chordPiece, arcs);
  faces::PieceDecisions decided =
      faces::DecidePieces(area, edges, arcs, layout.pieces, tangentTriangles, apexes, clear);
  attempt.fills = std::move(decided.fills);
  attempt.unclear = std::move(decided.unclear);
  attempt.triangles = std::move(decided.triangles);
  filledAround = std::move(decided.filledAround);
  attempt.pieces = std::move(layout.pieces);
  attempt.roles = std::move(layout.roles);
  return attempt;
}

// A clear circle whose disc is filled around content of its own is not
// clear after all: its chords part the content's surroundings from the
// ring of its tangents. The plane is cut again with its chords and
// tangents, which leaves the fill of every other face as it was.
Attempt FillOnce(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                 const std::vector<std::int32_t>& pieceOf) {
  const std::vector<std::optional<Vec2>> apexes = Apexes(arcs);
  faces::ClearPieces clear = faces::ClearCircles(edges, arcs, pieceOf, apexes);
  std::vector<std::size_t> filledAround;
  Attempt attempt = FillWith(edges, arcs, pieceOf, apexes, clear, filledAround);
  if (filledAround.empty()) {
    return attempt;
  }
  for (const std::size_t p : filledAround) {
    for (std::int32_t q = clear.before[p]; q != NO_PIECE;) {
      const std::int32_t next = clear.before[static_cast<std::size_t>(q)];
      clear.before[static_cast<std::size_t>(q)] = NO_PIECE;
      q = next;
    }
  }
  filledAround.clear();
  return FillWith(edges, arcs, pieceOf, apexes, clear, filledAround);
}

// A figure's pieces cut finer, round after round, until their triangles
// are clear, and the fill of the last round.
struct Settled {
  // The figure's pieces until some are cut, then the cut ones.
  const std::vector<ArcRecord>* figureArcs = nullptr;
  std::vector<ArcRecord> cutArcs;
  bool cut = false;
  const std::vector<ArcRecord>& Arcs() const { return cut ? cutArcs : *figureArcs; }
  // Per piece, the figure's piece it was cut from.
  std::vector<std::int32_t> cutFrom;
  Attempt attempt;
  int rounds = 0;
};

// Each piece's origin, repeated for the pieces it is cut into.
std::vector<std::int32_t> CutFrom(const std::vector<std::int32_t>& cutFrom,
                                  const std::vector<bool>& refine, int parts) {
  std::vector<std::int32_t> finer;
  for (std::size_t p = 0; p < cutFrom.size(); ++p) {
    finer.insert(finer.end(), refine[p] ? static_cast<std::size_t>(parts) : 1, cutFrom[p]);
  }
  return finer;
}

// Fills the figure, round after round: each round's unclear pieces are
// cut into `parts` and the figure filled again, until none is unclear or
// `rounds` are done. The edges and pieces are copied only once pieces are
// cut: a large figure is not.
Settled Settle(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
               std::vector<std::int32_t> pieceOf, int parts, int rounds) {
  Settled settled;
  settled.figureArcs = &arcs;
  settled.cutFrom.resize(arcs.size());
  std::iota(settled.cutFrom.begin(), settled.cutFrom.end(), 0);
  settled.attempt = FillOnce(edges, arcs, pieceOf);
  std::vector<Edge> finer;
  while (settled.rounds < rounds && Any(settled.attempt.unclear)) {
    if (!settled.cut) {
      finer = edges;
      settled.cutArcs = arcs;
      settled.cut = true;
    }
    settled.cutFrom = CutFrom(settled.cutFrom, settled.attempt.unclear, parts);
    faces::RefinePieces(finer, settled.cutArcs, pieceOf, settled.attempt.unclear, parts);
    settled.attempt = FillOnce(finer, settled.cutArcs, pieceOf);
    ++settled.rounds;
  }
  return settled;
}

FaceFillResult ResultOf(const std::vector<ArcRecord>& arcs, Attempt& attempt) {
  FaceFillResult result;
  AddArcRecords(arcs, attempt.fills, result);
  faces::SortTriangles(attempt.triangles);
  result.triangleRecords = faces::TriangleRecordsOf(attempt.triangles);
  result.triangles = std::move(attempt.triangles);
  return result;
}

std::size_t RecordCount(const FaceFillResult& result) {
  return result.arcRecords.size() + result.triangles.size();
}

// The boundary of the settled fill alone, where walls with the fill on
// both sides, or pieces cut finer, took part in it; none otherwise.
std::optional<Figure> BoundaryOf(const Settled& settled, const std::vector<ArcRecord>& pieces) {
  if (settled.attempt.triangles.empty() && !AnyFill(settled.attempt.fills)) {
    return std::nullopt;
  }
  if (settled.rounds == 0 && faces::OnlyBoundary(settled.attempt.sides)) {
    return std::nullopt;
  }
  const Attempt& attempt = settled.attempt;
  return faces::BoundaryFigure({attempt.area.plane, attempt.sides, attempt.along, attempt.roles,
                                settled.Arcs(), attempt.pieces, settled.cutFrom, pieces,
                                FACE_SNAP_DISTANCE});
}

// Whether a circle piece's record fills the point: the segment between its
// chord and arc, or the corner between its tangents and arc.
bool InRecord(const ArcRecord& piece, const Vec2& point) {
  const Edge& chord = piece.chord;
  const int arcSide = faces::Orientation(chord.start, chord.end, piece.arcMid);
  const double dx = point.x - piece.centre.x;
  const double dy = point.y - piece.centre.y;
  const bool inCircle = dx * dx + dy * dy < piece.radius * piece.radius;
  if (arcSide == 0 || faces::Orientation(chord.start, chord.end, point) != arcSide) {
    return false;
  }
  if (piece.fillCode == ARC_FILL_SEGMENT) {
    return inCircle;
  }
  const std::optional<Vec2> apex = faces::TangentApex(piece);
  return !inCircle && apex && faces::Orientation(chord.start, *apex, point) != arcSide &&
         faces::Orientation(*apex, chord.end, point) != arcSide;
}

// Whether a triangle at a circle piece's end lies where the piece's record
// fills. The boundary's parts end at angles read off the plane, a rounding
// off the points they were cut at; where the joining moves such an end
// onto a point beside it, the piece's walls leave the chord its record
// fills up to, and a triangle between them covers the sliver twice.
bool TrianglesOnRecords(const FaceFillResult& result) {
  std::map<std::pair<double, double>, std::vector<std::size_t>> atEnd;
  for (std::size_t p = 0; p < result.arcs.size(); ++p) {
    const ArcRecord& piece = result.arcs[p];
    if (!IsElliptic(piece)) {
      for (const Vec2& end : {Plain(piece.chord.start), Plain(piece.chord.end)}) {
        atEnd[{end.x, end.y}].push_back(p);
      }
    }
  }
  if (atEnd.empty()) {
    return false;
  }
  for (const auto& t : result.triangles) {
    const Vec2 centroid((t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0);
    for (const Vec2& corner : t) {
      const auto found = atEnd.find({corner.x, corner.y});
      if (found == atEnd.end()) {
        continue;
      }
      for (const std::size_t p : found->second) {
        if (InRecord(result.arcs[p], centroid)) {
          return true;
        }
      }
    }
  }
  return false;
}

// The fill of the boundary alone: the same area in fewer records. Kept
// only where every wall of it borders the fill, which makes its area the
// settled one's, where it takes no more records, and where no triangle
// stands on a piece's record.
std::optional<FaceFillResult> LeanFill(Figure boundary, std::size_t records) {
  Settled lean = Settle(boundary.edges, boundary.arcs,
                        faces::ChordPieces(boundary.edges, boundary.arcs), FACE_LEAN_PARTS,
                        FACE_LEAN_REFINEMENTS);
  if (!faces::OnlyBoundary(lean.attempt.sides)) {
    return std::nullopt;
  }
  FaceFillResult result = ResultOf(lean.Arcs(), lean.attempt);
  if (RecordCount(result) > records || TrianglesOnRecords(result)) {
    return std::nullopt;
  }
  return result;
}

}  // namespace

std::optional<FaceFillResult> FaceFill(const std::vector<Edge>& edges,
                                       const std::vector<ArcRecord>& arcs) {
  if (edges.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4) ||
      !faces::WithinBounds(edges, arcs, FACE_MAX_COORDINATE)) {
    return std::nullopt;
  }
  // 1. Overlapping pieces of one circle are cut where their ends lie; only
  // then is the figure copied.
  std::vector<Edge> slotEdges;
  std::vector<ArcRecord> slotPieces;
  std::vector<std::int32_t> pieceOf = faces::ChordPieces(edges, arcs);
  const faces::PieceParts slots = faces::CircleSlots(arcs);
  if (!slots.empty()) {
    slotEdges = edges;
    slotPieces = arcs;
    faces::ReplacePieces(slotEdges, slotPieces, pieceOf, slots);
  }
  // Pieces cut where a line or a circle touches them: a touch is one point.
  const faces::PieceParts contacts =
      faces::ContactCuts(slots.empty() ? edges : slotEdges, slots.empty() ? arcs : slotPieces,
                         pieceOf, FACE_SNAP_DISTANCE);
  if (!contacts.empty()) {
    if (slots.empty()) {
      slotEdges = edges;
      slotPieces = arcs;
    }
    faces::ReplacePieces(slotEdges, slotPieces, pieceOf, contacts);
  }
  const bool cut = !slots.empty() || !contacts.empty();
  const std::vector<ArcRecord>& figurePieces = cut ? slotPieces : arcs;
  // 2. Rounds of fills until every piece is clear.
  Settled settled = Settle(cut ? slotEdges : edges, figurePieces, std::move(pieceOf),
                           FACE_REFINEMENT_PARTS, FACE_REFINEMENTS);
  // 3. The boundary alone, and 4. the records of the settled fill and of
  // the boundary's, the leaner kept.
  std::optional<Figure> boundary = BoundaryOf(settled, figurePieces);
  settled.attempt.area = faces::FilledArea();  // the plane is large; let it go
  settled.attempt.along = faces::WallOrigins();
  FaceFillResult result = ResultOf(settled.Arcs(), settled.attempt);
  if (!boundary) {
    return result;
  }
  std::optional<FaceFillResult> lean = LeanFill(std::move(*boundary), RecordCount(result));
  return lean ? std::move(*lean) : std::move(result);
}

}  // namespace kanvo4
