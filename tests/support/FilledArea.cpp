#include "support/FilledArea.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "support/FaceRings.h"
#include "support/SnapEnds.h"

namespace kanvo4::test {

namespace {

// The polylines stray at most this fraction of the figure's size from their arcs.
constexpr double kArcStray = 2e-6;
constexpr double kMostArcParts = 512.0;
constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kAngleSlack = 1e-9;

// A corner of a piece's polyline besides its even steps: at `angle` from
// the piece's start, on the arc unless `at` puts it on the end, line or
// other arc it touches there.
struct Corner {
  double angle = 0.0;
  std::optional<Point> at;
};
using Corners = std::vector<Corner>;

bool Finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool Usable(const FigureArc& arc) {
  return Finite(arc.centre) && arc.radius > 0.0 && std::isfinite(arc.radius) &&
         arc.sweepRadians > 0.0 && arc.sweepRadians < kTurn && std::isfinite(arc.startRadians) &&
         arc.ratio > 0.0 && std::isfinite(arc.ratio) && std::isfinite(arc.tiltRadians);
}

Point OnArc(const FigureArc& arc, double angle) {
  if (arc.Elliptic()) return OnFigureArc(arc, angle);
  return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

// The longer semi-axis: a polyline of even angle steps strays from an
// ellipse at most as far as from the circle of that radius.
double LongerSemiAxis(const FigureArc& arc) {
  return std::abs(arc.radius) * std::max(arc.ratio, 1.0);
}

// An offset turned into the ellipse's unflattened circle frame.
Point Unflatten(const FigureArc& arc, double dx, double dy) {
  const double c = std::cos(arc.tiltRadians);
  const double s = std::sin(arc.tiltRadians);
  return {dx * c + dy * s, (dy * c - dx * s) / arc.ratio};
}

// The point in the ellipse's unflattened circle frame (centre at the origin).
Point ToCircle(const FigureArc& arc, const Point& p) {
  return Unflatten(arc, p.x - arc.centre.x, p.y - arc.centre.y);
}

// About how far p lies from the ellipse (to first order), and the angle on
// the circle of the point it faces.
std::pair<double, double> OffEllipse(const FigureArc& arc, const Point& p) {
  const Point q = ToCircle(arc, p);
  const double distance = std::hypot(q.x, q.y);
  const double stretch = std::hypot(q.x, q.y / arc.ratio);
  const double off = std::abs(distance - arc.radius);
  return {stretch > 0.0 ? off * distance / stretch : off, std::atan2(q.y, q.x)};
}

// The angle from the piece's start of an angle on its circle.
double FromStart(const FigureArc& arc, double angle) {
  const double from = std::fmod(angle - arc.startRadians, kTurn);
  return from < 0.0 ? from + kTurn : from;
}

// Strictly within the piece, farther than kAngleSlack from its ends: a
// corner closer to an end is that end.
bool Within(const FigureArc& arc, double angle) {
  const double from = FromStart(arc, angle);
  return from > kAngleSlack && from < arc.sweepRadians - kAngleSlack;
}

// A corner at `angle` on the circle, where it lies within the piece.
void AddWithin(const FigureArc& arc, double angle, std::optional<Point> at, Corners& corners) {
  if (Within(arc, angle)) corners.push_back({FromStart(arc, angle), at});
}

// On the piece, its ends included, or so little beyond them that the
// program's angles (in degrees, with pi taken as 3.1415926535) put it
// there: a piece's end at 180 degrees lies 9e-11 radians short of pi.
bool OnPiece(const FigureArc& arc, double angle) {
  const double from = FromStart(arc, angle);
  return from <= arc.sweepRadians + kAngleSlack || from >= kTurn - kAngleSlack;
}

// Where a curve touches a larger one from inside (a larger radius of
// curvature there), their arcs part only slowly, closer than a polyline strays
// from its arc, and the two polylines would cross there. Corners on both at
// the same places along the common tangent, ever closer towards the contact,
// keep the smaller one inside: its corners lie farther in than the larger
// one's, and the larger one's chords between them stay outside the smaller
// arc while a chord spans at most the ratio `step` of distances to the
// contact. These are the distances, for the radii of curvature at the contact.
std::vector<double> AlongContact(double larger, double smaller, double stray) {
  const double ratio = larger / smaller;
  const double widest = 2.0 * ratio - 1.0 + 2.0 * std::sqrt(ratio * (ratio - 1.0));
  const double step = std::min(2.0, (1.0 + widest) / 2.0);
  const double parting = (1.0 / smaller - 1.0 / larger) / 2.0;
  const double far = std::min(std::sqrt(4.0 * stray / parting), smaller / 2.0);
  std::vector<double> alongs;
  for (double along = far; along >= far * 1e-4; along /= step) alongs.push_back(along);
  return alongs;
}

// Corners at `alongs` on both sides of the contact: `angleAt(side, along)`
// gives the angle on the piece's circle.
template <typename AngleAt>
void AddAlong(const FigureArc& arc, const std::vector<double>& alongs, const AngleAt& angleAt,
              Corners& corners) {
  for (const double along : alongs) {
    for (const double side : {-1.0, 1.0}) {
      AddWithin(arc, angleAt(side, along), std::nullopt, corners);
    }
  }
}

// Two circles touching from inside at `contact` (an angle on both).
void AddAlongContact(const FigureArc& larger, Corners& largerCorners, const FigureArc& smaller,
                     Corners& smallerCorners, double contact, double stray) {
  if (!OnPiece(larger, contact) || !OnPiece(smaller, contact)) return;
  const std::vector<double> alongs = AlongContact(larger.radius, smaller.radius, stray);
  const auto onCircle = [contact](const FigureArc& arc) {
    return [contact, &arc](double side, double along) {
      return contact + side * std::asin(along / arc.radius);
    };
  };
  AddAlong(larger, alongs, onCircle(larger), largerCorners);
  AddAlong(smaller, alongs, onCircle(smaller), smallerCorners);
}

// The corners of an elliptic piece where it comes within the rule's reach
// of an end or touches a line's inside (where the line's direction is its
// tangent's).
// An ellipse touching another curve gets its corners from
// AddEllipseTouches.
template <typename AtAnEnd>
void EllipseContacts(const CheckerFigure& figure, const FigureArc& arc,
                     const std::vector<Point>& ends, JoinRule& rule, const AtAnEnd& atAnEnd,
                     Corners& corners) {
  const Reach& curves = rule.Reaches().curves;
  for (const Point& end : ends) {
    const auto [off, angle] = OffEllipse(arc, end);
    if (Within(arc, angle) && rule.Joins(curves, off)) AddWithin(arc, angle, end, corners);
  }
  for (const Segment& s : figure.lines) {
    // In the circle's frame the line's nearest point to the centre faces
    // the point where the ellipse runs along the line.
    const Point a = ToCircle(arc, s.a);
    const Point b = ToCircle(arc, s.b);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0.0)) continue;
    const double foot = -(a.x * dx + a.y * dy) / length2;
    const double angle = std::atan2(a.y + foot * dy, a.x + foot * dx);
    const Point touch = OnArc(arc, angle);
    const double ex = s.b.x - s.a.x;
    const double ey = s.b.y - s.a.y;
    const double t = ((touch.x - s.a.x) * ex + (touch.y - s.a.y) * ey) / (ex * ex + ey * ey);
    if (!(t > 0.0 && t < 1.0)) continue;
    const double away =
        std::abs((touch.x - s.a.x) * ey - (touch.y - s.a.y) * ex) / std::hypot(ex, ey);
    if (Within(arc, angle) && !atAnEnd(touch) && rule.Joins(curves, away)) {
      AddWithin(arc, angle, touch, corners);
    }
  }
}

// An arc piece's whole curve: centre + axis cos t + across sin t for the
// angle t on its circle, running counter-clockwise.
struct Curve {
  Point centre;
  Point axis;
  Point across;
};

Curve CurveOf(const FigureArc& arc) {
  const double c = std::cos(arc.tiltRadians);
  const double s = std::sin(arc.tiltRadians);
  const double r = arc.radius;
  const double w = arc.radius * arc.ratio;
  return {arc.centre, {r * c, r * s}, {-w * s, w * c}};
}

double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }

Point Velocity(const Curve& curve, double t) {
  const double c = std::cos(t);
  const double s = std::sin(t);
  return {curve.across.x * c - curve.axis.x * s, curve.across.y * c - curve.axis.y * s};
}

// The radius of curvature at t; its centre lies left of the velocity.
double Bend(const Curve& curve, double t) {
  const Point v = Velocity(curve, t);
  const double speed = std::hypot(v.x, v.y);
  const double area = curve.axis.x * curve.across.y - curve.axis.y * curve.across.x;
  return speed * speed * speed / area;
}

// The angle near `from` on the curve's circle whose point lies `along` from
// `p` in the direction `tangent` (a unit vector): that distance is a
// sinusoid of the angle, rising from `from` where the curve runs along
// `tangent`, falling where it runs against it.
double AngleAlong(const Curve& curve, const Point& p, const Point& tangent, double along,
                  double from) {
  const double cosPart = Dot(curve.axis, tangent);
  const double sinPart = Dot(curve.across, tangent);
  const double rest = Dot({curve.centre.x - p.x, curve.centre.y - p.y}, tangent);
  const double level = (along - rest) / std::hypot(cosPart, sinPart);
  const double turn = std::acos(std::clamp(level, -1.0, 1.0));
  const double phase = std::atan2(sinPart, cosPart);
  const bool rising = Dot(Velocity(curve, from), tangent) > 0.0;
  return from + std::remainder((rising ? phase - turn : phase + turn) - from, kTurn);
}

// Samples round a curve: enough to part the at most four places where an
// ellipse comes nearest to or farthest from another.
constexpr std::size_t kCurveSamples = 256;
// Curves whose radii of curvature at a touch differ less part too slowly
// for corners along it to keep them apart.
constexpr double kLeastBendRatio = 1.0 + 1e-4;

double SampleAngle(std::size_t i) {
  return kTurn * static_cast<double>(i) / static_cast<double>(kCurveSamples);
}

// Where the sign of `f` changes between lo (where it is below 0 or not, as
// `lowBelow` says) and hi, to the last bit.
template <typename F>
double SignChange(const F& f, double lo, double hi, bool lowBelow) {
  for (;;) {
    const double mid = lo + (hi - lo) / 2.0;
    if (!(mid > lo && mid < hi)) return mid;
    if ((f(mid) < 0.0) == lowBelow) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
}

// The angles on `arc`'s circle where its curve comes nearest to or farthest
// from `other`'s, in the other's circle frame: where it runs along one of
// the circles there, so the squared distance from the centre stops changing.
std::vector<double> NearestAndFarthest(const FigureArc& arc, const FigureArc& other) {
  const Curve curve = CurveOf(arc);
  const auto slope = [&](double t) {
    const Point v = Velocity(curve, t);
    return Dot(ToCircle(other, OnArc(arc, t)), Unflatten(other, v.x, v.y));
  };
  std::vector<bool> below(kCurveSamples);
  for (std::size_t i = 0; i < kCurveSamples; ++i) below[i] = slope(SampleAngle(i)) < 0.0;
  std::vector<double> found;
  for (std::size_t i = 0; i < kCurveSamples; ++i) {
    if (below[i] == below[(i + 1) % kCurveSamples]) continue;
    found.push_back(SignChange(slope, SampleAngle(i), SampleAngle(i + 1), below[i]));
  }
  return found;
}

// A place where an ellipse's curve touches another circle's or ellipse's:
// the angle on each circle and the point, on the first.
struct Touch {
  double angle = 0.0;
  double otherAngle = 0.0;
  Point at;
};

// Where `arc`'s curve runs along `other`'s within the rule's reach: where it
// comes nearest to or farthest from it, so touches it rather than crossing
// it. A curve that runs that close all round overlaps the other: the
// polylines decide.
std::vector<Touch> Touches(const FigureArc& arc, const FigureArc& other, JoinRule& rule) {
  const Reach& curves = rule.Reaches().curves;
  bool apart = false;
  for (std::size_t i = 0; i < kCurveSamples && !apart; ++i) {
    apart = !(OffEllipse(other, OnArc(arc, SampleAngle(i))).first < curves.most);
  }
  std::vector<Touch> touches;
  if (!apart) return touches;
  for (const double angle : NearestAndFarthest(arc, other)) {
    const Point at = OnArc(arc, angle);
    const auto [off, otherAngle] = OffEllipse(other, at);
    if (rule.Joins(curves, off)) touches.push_back({angle, otherAngle, at});
  }
  return touches;
}

// One curve at a touch: the pieces of it that hold the touch (their ends
// included) and the angle of the touch on its circle.
struct TouchSide {
  Curve curve;
  std::vector<std::size_t> pieces;
  double angle = 0.0;
};

TouchSide SideOf(const std::vector<FigureArc>& arcs, const std::vector<std::size_t>& pieces,
                 double angle) {
  TouchSide side{CurveOf(arcs[pieces.front()]), {}, angle};
  for (const std::size_t k : pieces) {
    if (OnPiece(arcs[k], angle)) side.pieces.push_back(k);
  }
  return side;
}

// Corners along a touch from inside, as for two circles, placed by the
// distance along the common tangent at the touch.
void AddAlongTouch(const std::vector<FigureArc>& arcs, const TouchSide& a, const TouchSide& b,
                   const Point& at, double stray, std::vector<Corners>& corners) {
  const Point va = Velocity(a.curve, a.angle);
  // From outside, each polyline runs on its own side.
  if (!(Dot(va, Velocity(b.curve, b.angle)) > 0.0)) return;
  const double bendA = Bend(a.curve, a.angle);
  const double bendB = Bend(b.curve, b.angle);
  const double larger = std::max(bendA, bendB);
  const double smaller = std::min(bendA, bendB);
  if (!(std::isnormal(smaller) && std::isfinite(larger) && larger > smaller * kLeastBendRatio)) {
    return;
  }
  const std::vector<double> alongs = AlongContact(larger, smaller, stray);
  const double speed = std::hypot(va.x, va.y);
  const Point tangent{va.x / speed, va.y / speed};
  for (const TouchSide* side : {&a, &b}) {
    const auto angleAt = [side, &at, &tangent](double sign, double along) {
      return AngleAlong(side->curve, at, tangent, sign * along, side->angle);
    };
    for (const std::size_t k : side->pieces) AddAlong(arcs[k], alongs, angleAt, corners[k]);
  }
}

// The pieces of each circle or ellipse, by their whole curve.
std::vector<std::vector<std::size_t>> PiecesByCurve(const std::vector<FigureArc>& arcs) {
  const auto same = [](const FigureArc& l, const FigureArc& r) {
    return l.centre.x == r.centre.x && l.centre.y == r.centre.y && l.radius == r.radius &&
           l.ratio == r.ratio && l.tiltRadians == r.tiltRadians;
  };
  std::vector<std::vector<std::size_t>> curves;
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    if (!Usable(arcs[k])) continue;
    const auto found = std::find_if(curves.begin(), curves.end(), [&](const auto& pieces) {
      return same(arcs[pieces.front()], arcs[k]);
    });
    if (found == curves.end()) {
      curves.push_back({k});
    } else {
      found->push_back(k);
    }
  }
  return curves;
}

// Where an elliptic arc touches another circle's or ellipse's arc, both
// get a corner at the touch (within both pieces, away from ends, which
// meet it otherwise), and from inside corners along it, as two circles do.
template <typename AtAnEnd>
void AddEllipseTouches(const std::vector<FigureArc>& arcs, JoinRule& rule, double stray,
                       const AtAnEnd& atAnEnd, std::vector<Corners>& corners) {
  const std::vector<std::vector<std::size_t>> curves = PiecesByCurve(arcs);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    for (std::size_t j = i + 1; j < curves.size(); ++j) {
      const std::vector<std::size_t>* first = &curves[i];
      const std::vector<std::size_t>* second = &curves[j];
      if (!arcs[first->front()].Elliptic()) std::swap(first, second);
      const FigureArc& arc = arcs[first->front()];
      const FigureArc& other = arcs[second->front()];
      if (!arc.Elliptic()) continue;
      for (const Touch& touch : Touches(arc, other, rule)) {
        const TouchSide a = SideOf(arcs, *first, touch.angle);
        const TouchSide b = SideOf(arcs, *second, touch.otherAngle);
        if (a.pieces.empty() || b.pieces.empty()) continue;
        AddAlongTouch(arcs, a, b, touch.at, stray, corners);
        const auto within = [&arcs](const TouchSide& side) {
          return std::any_of(side.pieces.begin(), side.pieces.end(),
                             [&](std::size_t k) { return Within(arcs[k], side.angle); });
        };
        if (atAnEnd(touch.at) || !within(a) || !within(b)) continue;
        for (const TouchSide* side : {&a, &b}) {
          for (const std::size_t k : side->pieces) {
            AddWithin(arcs[k], side->angle, touch.at, corners[k]);
          }
        }
      }
    }
  }
}

// Three curves touching at one point (two circles touching from inside, a
// line along both there) get their contact points from separate formulas,
// a rounding apart; the curves then cross there instead of touching. Contacts
// within the joining distance are one point, as ends are.
void MergeContacts(std::vector<Corners>& corners, JoinRule& rule) {
  const Reach& curves = rule.Reaches().curves;
  const double snap = rule.Limit(curves);
  if (!(snap > 0.0)) return;
  // Contacts by grid cell of the joining distance: a match lies in one of
  // the nine cells around.
  std::map<std::pair<long long, long long>, std::vector<Point>> cells;
  // Cells beyond what a long long holds (or not numbers) keep their contact.
  const auto cellOf = [snap](double v) { return std::floor(v / snap); };
  const auto fits = [](double cell) { return std::abs(cell) < 1e15; };
  for (Corners& list : corners) {
    for (Corner& corner : list) {
      if (!corner.at || !fits(cellOf(corner.at->x)) || !fits(cellOf(corner.at->y))) continue;
      const auto cx = static_cast<long long>(cellOf(corner.at->x));
      const auto cy = static_cast<long long>(cellOf(corner.at->y));
      std::optional<Point> same;
      for (long long i = cx - 1; i <= cx + 1 && !same; ++i) {
        for (long long j = cy - 1; j <= cy + 1 && !same; ++j) {
          const auto cell = cells.find({i, j});
          if (cell == cells.end()) continue;
          for (const Point& q : cell->second) {
            if (rule.Joins(curves, std::hypot(q.x - corner.at->x, q.y - corner.at->y))) {
              same = q;
              break;
            }
          }
        }
      }
      if (same) {
        corner.at = *same;
      } else {
        cells[{cx, cy}].push_back(*corner.at);
      }
    }
  }
}

// Per arc piece, the corners where it comes within the rule's reach of an end (of a
// line or a piece; `ends` as joined), touches a line's inside or another
// circle or ellipse, as drawn: a polyline runs inside its arc and would miss
// them.
std::vector<Corners> ContactCorners(const CheckerFigure& figure, const std::vector<Point>& ends,
                                    JoinRule& rule, double stray) {
  const std::vector<FigureArc>& arcs = figure.arcs;
  std::vector<Corners> corners(arcs.size());
  const Reach& curves = rule.Reaches().curves;
  // A contact at an end is that end's: closer to it than ends join.
  const auto atAnEnd = [&ends, &rule](const Point& p) {
    return std::any_of(ends.begin(), ends.end(), [&](const Point& end) {
      return rule.Joins(rule.Reaches().ends, std::hypot(end.x - p.x, end.y - p.y));
    });
  };
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    const FigureArc& arc = arcs[k];
    if (!Usable(arc)) continue;
    if (arc.Elliptic()) {
      EllipseContacts(figure, arc, ends, rule, atAnEnd, corners[k]);
      continue;
    }
    const Point& c = arc.centre;
    for (const Point& end : ends) {
      const double dx = end.x - c.x;
      const double dy = end.y - c.y;
      const double angle = std::atan2(dy, dx);
      if (Within(arc, angle) && rule.Joins(curves, std::abs(std::hypot(dx, dy) - arc.radius))) {
        AddWithin(arc, angle, end, corners[k]);
      }
    }
    for (const Segment& s : figure.lines) {
      const double dx = s.b.x - s.a.x;
      const double dy = s.b.y - s.a.y;
      const double t = ((c.x - s.a.x) * dx + (c.y - s.a.y) * dy) / (dx * dx + dy * dy);
      if (!(t > 0.0 && t < 1.0)) continue;
      const double fx = s.a.x + t * dx - c.x;
      const double fy = s.a.y + t * dy - c.y;
      const double angle = std::atan2(fy, fx);
      if (Within(arc, angle) && !atAnEnd(OnArc(arc, angle)) &&
          rule.Joins(curves, std::abs(std::hypot(fx, fy) - arc.radius))) {
        AddWithin(arc, angle, OnArc(arc, angle), corners[k]);
      }
    }
    for (std::size_t m = k + 1; m < arcs.size(); ++m) {
      const FigureArc& other = arcs[m];
      if (!Usable(other) || other.Elliptic()) continue;
      const double dx = other.centre.x - c.x;
      const double dy = other.centre.y - c.y;
      const double d = std::hypot(dx, dy);
      if (!(d > 0.0)) continue;
      // Touching from outside, each on the side facing the other; from
      // inside, both on the side of the smaller one away from the larger's
      // centre. Both corners go to this arc's point.
      double onOther = -1.0;
      double contact = std::atan2(dy, dx);
      if (!rule.Joins(curves, std::abs(d - (arc.radius + other.radius)))) {
        if (arc.radius == other.radius ||
            !rule.Joins(curves, std::abs(d - std::abs(arc.radius - other.radius)))) {
          continue;
        }
        onOther = 1.0;
        if (arc.radius < other.radius) contact = std::atan2(-dy, -dx);
        if (arc.radius > other.radius) {
          AddAlongContact(arc, corners[k], other, corners[m], contact, stray);
        } else {
          AddAlongContact(other, corners[m], arc, corners[k], contact, stray);
        }
      }
      const Point at = OnArc(arc, contact);
      const double otherContact = onOther > 0.0 ? contact : contact + std::numbers::pi;
      if (!atAnEnd(at) && Within(arc, contact) && Within(other, otherContact)) {
        AddWithin(arc, contact, at, corners[k]);
        AddWithin(other, otherContact, at, corners[m]);
      }
    }
  }
  AddEllipseTouches(arcs, rule, stray, atAnEnd, corners);
  MergeContacts(corners, rule);
  for (Corners& list : corners) {
    std::sort(list.begin(), list.end(),
              [](const Corner& l, const Corner& r) { return l.angle < r.angle; });
  }
  return corners;
}

// The piece as `parts` even steps from `chord.a` to `chord.b` (its chord's
// ends as joined), with its corners too; the corners put on what they touch
// go to `touching`.
void AddPolyline(const FigureArc& arc, const Segment& chord, double parts, const Corners& corners,
                 std::vector<Segment>& segments, std::vector<BendingEnd>& touching) {
  Point from = chord.a;
  std::size_t next = 0;
  const auto count = static_cast<int>(parts);
  for (int j = 1; j <= count; ++j) {
    const double step = arc.sweepRadians * j / parts;
    for (; next < corners.size() && corners[next].angle < step; ++next) {
      const Corner& corner = corners[next];
      const Point to = corner.at.value_or(OnArc(arc, arc.startRadians + corner.angle));
      if (corner.at) touching.push_back({to, true});
      segments.push_back({from, to});
      from = to;
    }
    // A step that falls on a corner (within kAngleSlack) is that corner.
    const bool onCorner =
        j < count && ((next > 0 && step - corners[next - 1].angle < kAngleSlack) ||
                      (next < corners.size() && corners[next].angle - step < kAngleSlack));
    if (onCorner) continue;
    const Point to = j == count ? chord.b : OnArc(arc, arc.startRadians + step);
    segments.push_back({from, to});
    from = to;
  }
}

// The curve each arc piece draws, numbered after the `lineCount` lines: all
// pieces of one circle or ellipse (centre, radius, ratio and tilt as read)
// are one curve, a piece that draws nothing one of its own.
std::vector<std::size_t> ArcCurves(const std::vector<FigureArc>& arcs, std::size_t lineCount) {
  std::map<std::tuple<double, double, double, double, double>, std::size_t> numbers;
  std::vector<std::size_t> curves;
  std::size_t next = lineCount;
  for (const FigureArc& arc : arcs) {
    if (!Usable(arc)) {
      curves.push_back(next++);
      continue;
    }
    const auto [at, added] = numbers.try_emplace(
        {arc.centre.x, arc.centre.y, arc.radius, arc.ratio, arc.tiltRadians}, next);
    if (added) ++next;
    curves.push_back(at->second);
  }
  return curves;
}

bool SameEnd(const Point& l, const Point& r) {
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  return same(l.x, r.x) && same(l.y, r.y);
}

// The curve of each of CutAtNearEnds's pieces: it cuts every segment, in
// order, into pieces from its start to its end, and no cut lies at its end.
std::vector<std::size_t> CurvesOfPieces(const std::vector<Segment>& drawn,
                                        const std::vector<std::size_t>& curves,
                                        const std::vector<Segment>& pieces) {
  std::vector<std::size_t> pieceCurves;
  pieceCurves.reserve(pieces.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    do {
      if (k == pieces.size()) throw std::logic_error("a segment's pieces end short of it");
      pieceCurves.push_back(curves[i]);
    } while (!SameEnd(pieces[k++].b, drawn[i].b));
  }
  if (k != pieces.size()) throw std::logic_error("pieces beyond the segments");
  return pieceCurves;
}

}  // namespace

FilledArea::FilledArea(const CheckerFigure& figure, JoinRule& rule, double scale) {
  const double stray = kArcStray * std::max(scale, 1.0);
  // The program's ends, those of the lines and of the arc pieces' chords,
  // joined; the corners of the polylines within a piece are not ends.
  const std::vector<Segment> joined = SnapEnds(figure.Segments(), rule);
  const std::size_t lineCount = figure.lines.size();
  std::vector<Point> ends;
  std::vector<BendingEnd> bending;
  for (std::size_t k = 0; k < joined.size(); ++k) {
    for (const Point& p : {joined[k].a, joined[k].b}) {
      if (!Finite(p)) continue;
      ends.push_back(p);
      bending.push_back({p, k >= lineCount});
    }
  }
  const std::vector<Corners> corners = ContactCorners(figure, ends, rule, stray);
  std::vector<Segment> drawn(joined.begin(),
                             joined.begin() + static_cast<std::ptrdiff_t>(lineCount));
  std::vector<bool> onArc(lineCount, false);
  // Each line is a curve of its own, a line bent through an end too.
  std::vector<std::size_t> curves(lineCount);
  std::iota(curves.begin(), curves.end(), std::size_t{0});
  const std::vector<std::size_t> arcCurves = ArcCurves(figure.arcs, lineCount);
  for (std::size_t k = 0; k < figure.arcs.size(); ++k) {
    const FigureArc& arc = figure.arcs[k];
    const double radius = LongerSemiAxis(arc);
    const double sweep = std::abs(arc.sweepRadians);
    // A chord of angle a strays r (1 - cos(a / 2)), about r a^2 / 8.
    const double parts =
        std::clamp(std::ceil(sweep * std::sqrt(radius / (8.0 * stray))), 1.0, kMostArcParts);
    AddPolyline(arc, joined[lineCount + k], parts, corners[k], drawn, bending);
    onArc.resize(drawn.size(), true);
    curves.resize(drawn.size(), arcCurves[k]);
    const double part = sweep / parts;
    band_ = std::max(band_, radius * (1.0 - std::cos(part / 2.0)));
    arcs_.emplace_back(arc.centre, arc.radius, arc.startRadians, arc.sweepRadians, arc.ratio,
                       arc.tiltRadians);
  }
  segments_ = CutAtNearEnds(drawn, onArc, std::move(bending), rule);
  boundary_ = FaceOuterRingEdges(segments_, CurvesOfPieces(drawn, curves, segments_));
}

bool FilledArea::Contains(const Point& p) const {
  bool inside = false;
  for (const Segment& s : boundary_) {
    if ((s.a.y > p.y) != (s.b.y > p.y)) {
      const double x = s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x);
      if (x > p.x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace kanvo4::test
