#include "faces/arcs/ArcCrossings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "faces/arcs/ChordPieces.h"
#include "geometry/Trigonometry.h"

namespace kanvo4::faces {

namespace {

// The program's degrees of the direction from the centre to p: the inverse
// of the cosine and sine that place a piece's ends. Kanvo4's own arc
// tangent: the C runtime's differs between platforms, and so would the cuts.
double DegreesTo(const Vec2& centre, const Vec2& p) {
  return ArcTangent2(p.y - centre.y, p.x - centre.x) / DEG_TO_RAD;
}

// Degrees from the piece's start to `angle`, counter-clockwise, in [0, 360),
// by whole turns added or taken away: the C runtime's fmod is not exact on
// every platform. Angles beyond a thousand turns (which no piece reaches
// with a crossing) are left to it.
double FromStart(const ArcRecord& piece, double angle) {
  double offset = angle - piece.startAngle;
  if (!(std::fabs(offset) < 360000.0)) {
    offset = std::fmod(offset, 360.0);
  }
  while (offset < 0.0) offset += 360.0;
  while (offset >= 360.0) offset -= 360.0;
  return offset;
}

// Where the segment a-b crosses or touches the piece's circle.
void LineCrossings(const ArcRecord& piece, const Vec2& a, const Vec2& b, double touch,
                   std::vector<Vec2>& points) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double fx = a.x - piece.centre.x;
  const double fy = a.y - piece.centre.y;
  const double lengthSquared = dx * dx + dy * dy;
  if (!(lengthSquared > 0.0)) return;
  // The nearest point of the line to the centre, and how far the circle
  // reaches along the line on either side of it.
  const double nearest = -(fx * dx + fy * dy) / lengthSquared;
  const double px = fx + nearest * dx;
  const double py = fy + nearest * dy;
  const double distance = std::sqrt(px * px + py * py);
  if (distance > piece.radius + touch) return;
  const double reach = distance >= piece.radius
                           ? 0.0
                           : std::sqrt(piece.radius * piece.radius - distance * distance) /
                                 std::sqrt(lengthSquared);
  const double slack = touch / std::sqrt(lengthSquared);
  for (const double t : {nearest - reach, nearest + reach}) {
    if (t >= -slack && t <= 1.0 + slack) {
      points.push_back(Vec2(a.x + t * dx, a.y + t * dy));
    }
  }
}

// Where two circles cross or touch.
void CircleCrossings(const ArcRecord& piece, const ArcRecord& other, double touch,
                     std::vector<Vec2>& points) {
  const double dx = other.centre.x - piece.centre.x;
  const double dy = other.centre.y - piece.centre.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double r = piece.radius;
  const double s = other.radius;
  if (!(d > 0.0) || d > r + s + touch || d < std::fabs(r - s) - touch) return;
  const double along = (r * r - s * s + d * d) / (2.0 * d);
  const double across = std::sqrt(std::max(0.0, r * r - along * along));
  const double ux = dx / d;
  const double uy = dy / d;
  for (const double side : {-1.0, 1.0}) {
    points.push_back(Vec2(piece.centre.x + along * ux - side * across * uy,
                          piece.centre.y + along * uy + side * across * ux));
  }
}

// The origins along the walls at the vertices of the piece's chord and
// tangents.
std::vector<std::int32_t> OriginsMet(const Subdivision& plane, const WallOrigins& along,
                                     const PieceOrigins& piece) {
  std::vector<std::int32_t> met;
  for (const std::int32_t origin : {piece.chord, piece.tangents}) {
    if (origin == NO_ORIGIN) continue;
    const auto o = static_cast<std::size_t>(origin);
    for (std::size_t r = plane.runStart[o]; r < plane.runStart[o + 1]; ++r) {
      const Wall& wall = plane.walls[static_cast<std::size_t>(plane.runs[r].wall)];
      for (const std::int32_t vertex : {wall.fromVertex, wall.toVertex}) {
        const auto v = static_cast<std::size_t>(vertex);
        for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
          const auto w = static_cast<std::size_t>(plane.around[k]);
          met.insert(met.end(), along.origins.begin() + static_cast<std::ptrdiff_t>(along.start[w]),
                     along.origins.begin() + static_cast<std::ptrdiff_t>(along.start[w + 1]));
        }
      }
    }
  }
  std::sort(met.begin(), met.end());
  met.erase(std::unique(met.begin(), met.end()), met.end());
  return met;
}

}  // namespace

std::vector<std::vector<double>> ArcCrossings(const Subdivision& plane, const WallOrigins& along,
                                              const std::vector<Edge>& edges,
                                              const std::vector<std::int32_t>& chordPiece,
                                              const std::vector<PieceOrigins>& pieces,
                                              const std::vector<ArcRecord>& arcs,
                                              const std::vector<bool>& lookAt, double touch) {
  std::vector<std::vector<double>> crossings(arcs.size());
  std::vector<Vec2> points;
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    if (!lookAt[p]) continue;
    const ArcRecord& piece = arcs[p];
    points.clear();
    for (const std::int32_t origin : OriginsMet(plane, along, pieces[p])) {
      const auto o = static_cast<std::size_t>(origin);
      if (o >= edges.size()) continue;
      const std::int32_t other = chordPiece[o];
      if (other == NO_PIECE) {
        LineCrossings(piece, edges[o].start, edges[o].end, touch, points);
      } else if (!SameCircle(arcs[static_cast<std::size_t>(other)], piece)) {
        CircleCrossings(piece, arcs[static_cast<std::size_t>(other)], touch, points);
      }
    }
    // Ends closer than a millionth of the sweep to the piece's own are its own.
    const double margin = piece.sweep * 1e-6;
    std::vector<double>& angles = crossings[p];
    for (const Vec2& point : points) {
      const double offset = FromStart(piece, DegreesTo(piece.centre, point));
      if (offset > margin && offset < piece.sweep - margin) angles.push_back(offset);
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(),
                             [margin](double a, double b) { return b - a <= margin; }),
                 angles.end());
  }
  return crossings;
}

}  // namespace kanvo4::faces
