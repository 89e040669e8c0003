#include "peeling/arcs/AssociateArcs.h"

#include "geometry/LineIntersection.h"

namespace kanvo4 {

namespace {

// The probe moves this far up in y each time it meets a vertex.
constexpr double PROBE_MOVE = 0.01;
// After this many moves the test gives up with an even parity.
constexpr int MAX_PROBE_MOVES = 100;

const ArcRecord& PieceOf(const std::vector<ArcRecord>& arcs, std::int32_t arcIndex) {
  return arcs[static_cast<std::size_t>(arcIndex)];
}

// +1 or -1: the parity of the loop's edges that a ray from the piece's
// middle point along its chord crosses toward larger x.
int ProbeParity(const std::vector<Edge>& edges, std::size_t chordPosition, const ArcRecord& piece) {
  const Vec2 shift = piece.arcMid - piece.chord.start;
  Edge probe;
  probe.start = piece.chord.start + shift;
  probe.end = piece.chord.end + shift;
  int parity = 1;
  int moves = 0;
  std::size_t n = 0;
  while (n < edges.size()) {
    if (n == chordPosition) {
      ++n;
      continue;
    }
    const Edge& edge = edges[n];
    const Vec2 crossing = LineIntersection(edge, probe);
    if (crossing == edge.start || crossing == edge.end) {
      probe.start.y += PROBE_MOVE;
      probe.end.y += PROBE_MOVE;
      parity = 1;
      if (++moves == MAX_PROBE_MOVES) {
        return parity;
      }
      n = 0;
    } else {
      const bool withinEdge =
          crossing.x != NO_POINT && crossing >= edge.start && crossing <= edge.end;
      if (withinEdge && crossing.x > piece.arcMid.x) {
        parity = -parity;
      }
      ++n;
    }
  }
  return parity;
}

// A piece bulges into the filled area when its middle point lies inside a
// plain or outer loop, or outside a hole.
bool BulgesIn(std::int32_t loopKind, int parity) {
  return loopKind == LOOP_HOLE ? parity == 1 : parity == -1;
}

}  // namespace

void AssociateArcs(std::vector<Loop>& loops, std::vector<ArcRecord>& arcs) {
  for (Loop& loop : loops) {
    std::size_t j = 0;
    while (j < loop.edges.size()) {
      const std::int32_t k = loop.edges[j].arcIndex;
      if (k != NO_ARC && BulgesIn(loop.kind, ProbeParity(loop.edges, j, PieceOf(arcs, k)))) {
        arcs[static_cast<std::size_t>(k)].fillCode = ARC_FILL_TANGENTS;
        SplitArcChord(loop.edges, j, arcs);
        j += 2;
      } else {
        ++j;
      }
    }
  }
}

void SplitArcChord(std::vector<Edge>& edges, std::size_t position,
                   const std::vector<ArcRecord>& arcs) {
  const Edge chord = edges[position];
  const ArcRecord& piece = PieceOf(arcs, chord.arcIndex);
  // Taken as it comes, also the parallel marker of a tiny piece.
  const Vec2 apex = TangentCrossing(piece, chord.start);
  Edge toApex(chord.start, apex, 0);
  Edge fromApex(apex, chord.end, 0);
  for (Edge* segment : {&toApex, &fromApex}) {
    segment->kind = EDGE_BOUNDARY;
    segment->arcIndex = chord.arcIndex;
  }
  edges[position] = toApex;
  edges.insert(edges.begin() + static_cast<std::ptrdiff_t>(position + 1), fromApex);
}

}  // namespace kanvo4
