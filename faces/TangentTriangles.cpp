/*
 * Finds, for each arc piece, the plane's triangle that spans its chord and the apex of its
 * tangents, or NO_TRIANGLE where other geometry disturbs that shape. The runs are first regrouped
 * by wall, and this one index serves every piece. A piece then passes from its origins to their
 * runs, from the chord's run to its wall, and from there to the triangle on the apex's side. Runs
 * must be in order along each origin, since the apex is read off the first tangent run's end.
 */
#include "faces/TangentTriangles.h"

#include <cstddef>
#include <numeric>

#include "faces/ChordPieces.h"

namespace kanvo4::faces {

namespace {

// The origins along each wall: origins[start[w]] up to origins[start[w + 1]].
struct WallOrigins {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> origins;
};

// A counting sort of the runs by wall. Runs on walls 0, 2 and 2 of three give counts 0, 1, 0, 2
// and so starts 0, 1, 1, 3: wall 1 is empty and wall 2 holds entries 1 and 2.
WallOrigins OriginsOfWalls(const Subdivision& plane) {
  WallOrigins along;
  along.start.assign(plane.walls.size() + 1, 0);
  for (const Run& run : plane.runs) {
    ++along.start[static_cast<std::size_t>(run.wall) + 1];
  }
  std::partial_sum(along.start.begin(), along.start.end(), along.start.begin());
  along.origins.resize(plane.runs.size());
  // A moving copy of the starts, one write position per wall, because start itself must stay
  // intact for the readers.
  std::vector<std::size_t> next(along.start.begin(), along.start.end() - 1);
  for (std::size_t origin = 0; origin + 1 < plane.runStart.size(); ++origin) {
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      along.origins[next[static_cast<std::size_t>(plane.runs[k].wall)]++] =
          static_cast<std::int32_t>(origin);
    }
  }
  return along;
}

// An untraced origin counts as zero runs, so it fails both exact counts in TriangleOf.
std::size_t RunCount(const Subdivision& plane, std::int32_t origin) {
  const auto o = static_cast<std::size_t>(origin);
  return plane.untraced[o] ? 0 : plane.runStart[o + 1] - plane.runStart[o];
}

std::int32_t EndOf(const Wall& wall, bool forward) {
  return forward ? wall.toVertex : wall.fromVertex;
}

bool SameArc(const ArcRecord& a, const ArcRecord& b) {
  return a.centre == b.centre && a.radius == b.radius;
}

// Only the piece's own chord, or chords of pieces stacked on it, run along
// its chord's wall.
bool ChordAlone(const WallOrigins& along, std::int32_t wall, std::size_t piece,
                const std::vector<std::int32_t>& chordPiece, const std::vector<ArcRecord>& arcs) {
  const auto w = static_cast<std::size_t>(wall);
  for (std::size_t k = along.start[w]; k < along.start[w + 1]; ++k) {
    const std::int32_t other = chordPiece[static_cast<std::size_t>(along.origins[k])];
    if (other == NO_PIECE || !SameArc(arcs[static_cast<std::size_t>(other)], arcs[piece])) {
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
  // One chord run means no vertex splits the chord; two tangent runs mean the path bends at the
  // apex and is cut nowhere else. NO_ORIGIN is tested first because RunCount uses the origin as an
  // index.
  if (origins.tangents == NO_ORIGIN || RunCount(plane, origins.chord) != 1 ||
      RunCount(plane, origins.tangents) != 2) {
    return NO_TRIANGLE;
  }
  const Run& chord = plane.runs[plane.runStart[static_cast<std::size_t>(origins.chord)]];
  const Run& toApex = plane.runs[plane.runStart[static_cast<std::size_t>(origins.tangents)]];
  const Wall& wall = plane.walls[static_cast<std::size_t>(chord.wall)];
  const Vec2& apex = plane.vertices[static_cast<std::size_t>(
      EndOf(plane.walls[static_cast<std::size_t>(toApex.wall)], toApex.forward))];
  const int side = Orientation(plane.vertices[static_cast<std::size_t>(wall.fromVertex)],
                               plane.vertices[static_cast<std::size_t>(wall.toVertex)], apex);
  // An apex in line with the wall has no side and gives no triangle.
  const std::int32_t triangle = side > 0 ? wall.leftTriangle : side < 0 ? wall.rightTriangle
                                                                         : NO_TRIANGLE;
  // If another vertex is the third corner on that side, the apex test fails.
  if (triangle == NO_TRIANGLE ||
      !HasCorner(plane.triangles[static_cast<std::size_t>(triangle)], apex) ||
      !ChordAlone(along, chord.wall, piece, chordPiece, arcs)) {
    return NO_TRIANGLE;
  }
  return triangle;
}

}  // namespace

std::vector<std::int32_t> TangentTriangles(const Subdivision& plane,
                                           const std::vector<PieceOrigins>& pieces,
                                           const std::vector<std::int32_t>& chordPiece,
                                           const std::vector<ArcRecord>& arcs) {
  const WallOrigins along = OriginsOfWalls(plane);
  std::vector<std::int32_t> triangles(pieces.size(), NO_TRIANGLE);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (pieces[p].chord != NO_ORIGIN) {
      triangles[p] = TriangleOf(plane, along, p, pieces[p], chordPiece, arcs);
    }
  }
  return triangles;
}

}  // namespace kanvo4::faces
