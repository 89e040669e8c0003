#include "faces/arcs/ContactCuts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "faces/arcs/ChordPieces.h"

namespace kanvo4::faces {

namespace {

// One circle of the figure, with the pieces that lie on it and the angles
// (degrees, as pieces have them) where something touches it.
struct Circle {
  Vec2 centre;
  double radius = 0.0;
  std::vector<std::size_t> pieces;
  std::vector<double> touches;
};

// Degrees from 0 up to 360 of the direction (x, y), as piece angles are.
double Degrees(double x, double y) {
  const double degrees = std::atan2(y, x) / DEG_TO_RAD;
  return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// The pieces of one circle mostly follow one another: only where the
// circle changes is it looked up.
std::vector<Circle> CirclesOf(const std::vector<ArcRecord>& arcs) {
  std::map<std::tuple<double, double, double>, std::size_t> number;
  std::vector<Circle> circles;
  std::tuple<double, double, double> last;
  std::size_t lastCircle = 0;
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    const ArcRecord& piece = arcs[p];
    if (IsElliptic(piece) || !(piece.radius > 0.0) || !(piece.sweep > 0.0)) continue;
    const auto key = std::make_tuple(piece.centre.x, piece.centre.y, piece.radius);
    if (circles.empty() || key != last) {
      const auto [at, added] = number.emplace(key, circles.size());
      if (added) circles.push_back({piece.centre, piece.radius, {}, {}});
      last = key;
      lastCircle = at->second;
    }
    circles[lastCircle].pieces.push_back(p);
  }
  return circles;
}

// Where the line from a to b touches the circle: the foot of the centre on
// it lies on the line (or within the joining distance beyond an end: a side
// drawn as two lines that meet at the point of touch), at the radius
// within the joining distance.
std::optional<double> LineTouch(const Circle& circle, const Vec2& a, const Vec2& b, double join) {
  const double vx = b.x - a.x;
  const double vy = b.y - a.y;
  const double length2 = vx * vx + vy * vy;
  if (!(length2 > 0.0)) return std::nullopt;
  const double t = ((circle.centre.x - a.x) * vx + (circle.centre.y - a.y) * vy) / length2;
  const double beyond = join / std::sqrt(length2);
  if (t < -beyond || t > 1.0 + beyond) return std::nullopt;
  const double dx = a.x + t * vx - circle.centre.x;
  const double dy = a.y + t * vy - circle.centre.y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (!(distance > 0.0) || std::fabs(distance - circle.radius) >= join) return std::nullopt;
  return Degrees(dx, dy);
}

// Where two circles touch, from outside or inside: the angle on each.
std::optional<std::pair<double, double>> CircleTouch(const Circle& one, const Circle& other,
                                                     double join) {
  const double dx = other.centre.x - one.centre.x;
  const double dy = other.centre.y - one.centre.y;
  const double apart = std::sqrt(dx * dx + dy * dy);
  if (!(apart > 0.0)) return std::nullopt;
  const double toward = Degrees(dx, dy);
  const double away = Degrees(-dx, -dy);
  if (std::fabs(apart - (one.radius + other.radius)) < join) return std::make_pair(toward, away);
  if (std::fabs(apart - std::fabs(one.radius - other.radius)) < join) {
    return one.radius > other.radius ? std::make_pair(toward, toward) : std::make_pair(away, away);
  }
  return std::nullopt;
}

// The x-range each circle reaches, joining distance included.
double Left(const Circle& c, double join) { return c.centre.x - c.radius - join; }
double Right(const Circle& c, double join) { return c.centre.x + c.radius + join; }

void FindTouches(std::vector<Circle>& circles, const std::vector<Edge>& edges,
                 const std::vector<std::int32_t>& pieceOf, double join) {
  std::vector<std::size_t> order(circles.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Left(circles[a], join) < Left(circles[b], join);
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    Circle& one = circles[order[i]];
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      Circle& other = circles[order[j]];
      if (Left(other, join) > Right(one, join)) break;
      if (const auto touch = CircleTouch(one, other, join)) {
        one.touches.push_back(touch->first);
        other.touches.push_back(touch->second);
      }
    }
  }
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (pieceOf[k] != NO_PIECE) continue;
    const Vec2& a = edges[k].start;
    const Vec2& b = edges[k].end;
    const double low = std::min(a.x, b.x);
    const double high = std::max(a.x, b.x);
    for (Circle& circle : circles) {
      if (high < Left(circle, join) || low > Right(circle, join)) continue;
      if (const auto touch = LineTouch(circle, a, b, join)) circle.touches.push_back(*touch);
    }
  }
}

// The piece cut at the touches within it, none nearer than the joining
// distance to an end or to one another.
std::optional<std::vector<ArcRecord>> CutAtTouches(const ArcRecord& piece,
                                                   const std::vector<double>& touches,
                                                   double join) {
  const double reach = join / (piece.radius * DEG_TO_RAD);
  std::vector<double> at;
  for (const double touch : touches) {
    const double from = ArcSweep(piece.startAngle, touch);
    if (from > reach && from < piece.sweep - reach) at.push_back(from);
  }
  if (at.empty()) return std::nullopt;
  std::sort(at.begin(), at.end());
  std::vector<ArcRecord> parts;
  ArcRecord part = piece;
  double done = 0.0;
  for (const double from : at) {
    if (from - done <= reach) continue;
    part.sweep = from - done;
    part.endAngle = piece.startAngle + from >= 360.0 ? piece.startAngle + from - 360.0
                                                    : piece.startAngle + from;
    parts.push_back(part);
    part.startAngle = part.endAngle;
    done = from;
  }
  part.sweep = piece.sweep - done;
  part.endAngle = piece.endAngle;
  parts.push_back(part);
  return parts;
}

}  // namespace

PieceParts ContactCuts(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                       const std::vector<std::int32_t>& pieceOf, double joinDistance) {
  std::vector<Circle> circles = CirclesOf(arcs);
  FindTouches(circles, edges, pieceOf, joinDistance);
  PieceParts parts(arcs.size());
  bool any = false;
  for (const Circle& circle : circles) {
    if (circle.touches.empty()) continue;
    for (const std::size_t p : circle.pieces) {
      parts[p] = CutAtTouches(arcs[p], circle.touches, joinDistance);
      any = any || parts[p].has_value();
    }
  }
  return any ? parts : PieceParts();
}

}  // namespace kanvo4::faces
