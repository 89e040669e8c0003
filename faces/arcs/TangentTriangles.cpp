/*
 * Looks up, for each piece, the triangle of the plane that its chord and tangents enclose.
 * TriangleOf first makes sure that these lines are uncut by counting their runs, then goes from
 * the chord's wall to the triangle on the apex's side, and last has ChordAlone check what else
 * runs along that wall. A piece that fails a step gets NO_TRIANGLE.
 */
#include "faces/arcs/TangentTriangles.h"

#include <cstddef>

#include "faces/arcs/ChordPieces.h"
#include "faces/plane/WallOrigins.h"

namespace kanvo4::faces {

namespace {

// An untraced origin counts as having no runs, so it fails the tests for 1 and 2 below.
std::size_t RunCount(const Subdivision& plane, std::int32_t origin) {
  const auto o = static_cast<std::size_t>(origin);
  return plane.untraced[o] ? 0 : plane.runStart[o + 1] - plane.runStart[o];
}

std::int32_t EndOf(const Wall& wall, bool forward) {
  return forward ? wall.toVertex : wall.fromVertex;
}

// Only the piece's own chord, or chords of pieces stacked on it, run along
// its chord's wall.
bool ChordAlone(const WallOrigins& along, std::int32_t wall, std::size_t piece,
                const std::vector<std::int32_t>& chordPiece, const std::vector<ArcRecord>& arcs) {
  const auto w = static_cast<std::size_t>(wall);
  for (std::size_t k = along.start[w]; k < along.start[w + 1]; ++k) {
    const std::int32_t other = chordPiece[static_cast<std::size_t>(along.origins[k])];
    if (other == NO_PIECE || !OnSameCurve(arcs[static_cast<std::size_t>(other)], arcs[piece])) {
      return false;
    }
  }
  return true;
}

bool HasCorner(const std::array<Vec2, 3>& triangle, const Vec2& corner) {
  return triangle[0] == corner || triangle[1] == corner || triangle[2] == corner;
}

std::int32_t TriangleOf(const Subdivision& plane, const WallOrigins& along, std::size_t piece,
                        const PieceOrigins& origins, const std::vector<std::int32_t>& chordPiece,
                        const std::vector<ArcRecord>& arcs) {
  // One run for the chord and two for the tangents mean that no vertex splits them; a vertex
  // partway along one tangent would make three.
  if (origins.tangents == NO_ORIGIN || RunCount(plane, origins.chord) != 1 ||
      RunCount(plane, origins.tangents) != 2) {
    return NO_TRIANGLE;
  }
  const Run& chord = plane.runs[plane.runStart[static_cast<std::size_t>(origins.chord)]];
  const Run& toApex = plane.runs[plane.runStart[static_cast<std::size_t>(origins.tangents)]];
  const Wall& wall = plane.walls[static_cast<std::size_t>(chord.wall)];
  // The first of the two runs ends where the tangents meet, so the apex is read from the plane's
  // own vertices.
  const Vec2& apex = plane.vertices[static_cast<std::size_t>(
      EndOf(plane.walls[static_cast<std::size_t>(toApex.wall)], toApex.forward))];
  // The side is taken along the wall, which may run against the chord, because leftTriangle and
  // rightTriangle go by the wall.
  const int side = Orientation(plane.vertices[static_cast<std::size_t>(wall.fromVertex)],
                               plane.vertices[static_cast<std::size_t>(wall.toVertex)], apex);
  const std::int32_t triangle = side > 0 ? wall.leftTriangle : side < 0 ? wall.rightTriangle
                                                                         : NO_TRIANGLE;
  // The triangle beside the wall has the wall's ends as corners; with the apex as its third it is
  // the piece's own.
  if (triangle == NO_TRIANGLE ||
      !HasCorner(plane.triangles[static_cast<std::size_t>(triangle)], apex) ||
      !ChordAlone(along, chord.wall, piece, chordPiece, arcs)) {
    return NO_TRIANGLE;
  }
  return triangle;
}

}  // namespace

std::vector<std::int32_t> TangentTriangles(const Subdivision& plane, const WallOrigins& along,
                                           const std::vector<PieceOrigins>& pieces,
                                           const std::vector<std::int32_t>& chordPiece,
                                           const std::vector<ArcRecord>& arcs) {
  std::vector<std::int32_t> triangles(pieces.size(), NO_TRIANGLE);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    // TriangleOf indexes by the chord's origin without a test, so NO_ORIGIN must be stopped here.
    if (pieces[p].chord != NO_ORIGIN) {
      triangles[p] = TriangleOf(plane, along, p, pieces[p], chordPiece, arcs);
    }
  }
  return triangles;
}

}  // namespace kanvo4::faces
