/*
 * Finds where a figure's outline stays open and lists the gaps first, then the lone ends. Each
 * edge becomes a segment numbered by its place in the list, and an open end carries that number
 * back as its origin. The origin decides which ends may not be paired with each other. Every pair
 * found becomes one gap at its midpoint, and each end left over becomes an opening of width 0.
 */
#include "faces/FigureOpenings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "faces/FaceFill.h"
#include "faces/InputBounds.h"
#include "faces/arcs/ChordPieces.h"
#include "faces/plane/NearestPairs.h"
#include "faces/plane/OpenEnds.h"
#include "faces/plane/Subdivision.h"

namespace kanvo4 {

namespace {

// The longer side of the box round the edges.
double SizeOf(const std::vector<Edge>& edges) {
  // The box starts inside out, so the first point sets all four sides. Without edges the result
  // would be minus infinity; the caller returns before that.
  double lowX = std::numeric_limits<double>::infinity();
  double lowY = lowX;
  double highX = -lowX;
  double highY = -lowX;
  for (const Edge& e : edges) {
    for (const Vec2& p : {e.start, e.end}) {
      lowX = std::min(lowX, p.x);
      lowY = std::min(lowY, p.y);
      highX = std::max(highX, p.x);
      highY = std::max(highY, p.y);
    }
  }
  return std::max(highX - lowX, highY - lowY);
}

}  // namespace

std::vector<Opening> FigureOpenings(const std::vector<Edge>& edges,
                                    const std::vector<ArcRecord>& arcs) {
  // Edge indexes are stored as 32-bit origins below, so a longer list is turned away before the
  // casts.
  if (edges.empty() ||
      edges.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
      !faces::WithinBounds(edges, arcs, FACE_MAX_COORDINATE)) {
    return {};
  }
  std::vector<faces::Segment> segments;
  segments.reserve(edges.size());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    segments.push_back(
        {faces::Plain(edges[k].start), faces::Plain(edges[k].end), static_cast<std::int32_t>(k)});
  }
  const std::vector<faces::OpenEnd> open =
      faces::OpenEnds(segments, static_cast<std::int32_t>(edges.size()), FACE_SNAP_DISTANCE);

  // A straight line's two ends are one group; an arc's ends may close a gap
  // between them (its chord would close a segment).
  const std::vector<std::int32_t> pieceOf = faces::ChordPieces(edges, arcs);
  std::vector<Vec2> points;
  std::vector<std::int32_t> groups;
  points.reserve(open.size());
  groups.reserve(open.size());
  for (const faces::OpenEnd& end : open) {
    points.push_back(end.at);
    // The sign is tested first because a negative origin cannot index pieceOf.
    const bool line =
        end.origin >= 0 && pieceOf[static_cast<std::size_t>(end.origin)] == faces::NO_PIECE;
    groups.push_back(line ? end.origin : faces::NO_GROUP);
  }
  const std::vector<faces::NearPair> pairs =
      faces::PairNearest(points, groups, SizeOf(edges) * GAP_PART_OF_FIGURE);

  std::vector<Opening> openings;
  // A pair turns two ends into one opening: 5 ends with 2 pairs give 2 gaps and 1 lone end, 5 - 2
  // = 3.
  openings.reserve(open.size() - pairs.size());
  std::vector<bool> paired(points.size(), false);
  for (const faces::NearPair& pair : pairs) {
    const Vec2& a = points[pair.first];
    const Vec2& b = points[pair.second];
    openings.push_back({Vec2((a.x + b.x) * 0.5, (a.y + b.y) * 0.5), pair.distance, true});
    paired[pair.first] = paired[pair.second] = true;
  }
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (!paired[k]) {
      openings.push_back({points[k], 0.0, false});
    }
  }
  return openings;
}

}  // namespace kanvo4
