#pragma once

#include <algorithm>

namespace kanvo4::test {

// THE JOINING CONTRACT, as the program states it (faces/plane/Tolerances.h)
// and as the checker follows it, independently of the program's code.
//
// The figure's ends are the ends of its lines and of its arc pieces (the
// pieces "/Wn" cuts circles and arcs into, their angles in degrees turned
// into radians with pi taken as 3.1415926535, as the program reads them).
//
// 1. Two ends join when they lie closer than kJoinDistance apart
//    (dx * dx + dy * dy < d * d), also along chains of such ends; the ends
//    joined become the smallest of them (x first, then y).
// 2. An end (as joined) lies on a line (as joined) when it lies closer
//    than kJoinDistance to it, its foot strictly between the line's ends:
//    the line is bent through it. The distance is measured to the line as
//    drawn, never to a line that bending moved: a line bent through one
//    end is not bent further towards the next one.
// 3. Within kJoinRounding of kJoinDistance (relative) a distance is
//    undecided: the program and the checker compute it alike, but arc ends
//    come from different sines, a unit in the last place apart.
// 4. Curves: the program follows an arc by chords, cut finer where
//    something comes near, and pulls a curve that runs along a line or
//    another curve, touching it, onto it point after point. So an end, a
//    line or a curve that comes within kCurveZip of an arc without lying
//    on it (within kCurveRounding of the figure's size) may or may not
//    touch it; the same holds for an arc's end (one no line ends at)
//    within kCurveZip of a line. A line or curve pulled so moves up to
//    kCurveZip.
//
// The checker draws every undecided case both ways (see JoinRule::Tight
// and Loose) and does not weigh samples whose verdict depends on it, nor
// samples within kCurveZip of an arc, where a pulled curve may run.
inline constexpr double kJoinDistance = 1e-4;
inline constexpr double kJoinRounding = 1e-6;
inline constexpr double kCurveZip = 3.0 * kJoinDistance;
inline constexpr double kCurveRounding = 1e-9;

// Closer than `sure` joins; from `most` on, never; between, undecided.
struct Reach {
  double sure = 0.0;
  double most = 0.0;
};

// The reaches of the contract for a figure of the given size.
struct JoinReaches {
  // Two ends; a line's end onto a line.
  Reach ends;
  // An arc's end, or a point where an arc touches something, onto a line.
  Reach curveEnds;
  // Anything onto an arc: ends, lines, other arcs.
  Reach curves;

  static JoinReaches Of(double scale) {
    const double touch = kCurveRounding * std::max(scale, 1.0);
    return {{kJoinDistance * (1.0 - kJoinRounding), kJoinDistance * (1.0 + kJoinRounding)},
            {touch, kCurveZip},
            {touch, kCurveZip}};
  }
};

// Decides each case of the contract one way: `loose` joins every
// undecided case, otherwise none is joined. Notes whether any case was
// undecided, so that the other way is drawn too.
class JoinRule {
 public:
  JoinRule(const JoinReaches& reaches, bool loose) : reaches_(reaches), loose_(loose) {}
  static JoinRule Tight(double scale) { return JoinRule(JoinReaches::Of(scale), false); }
  static JoinRule Loose(double scale) { return JoinRule(JoinReaches::Of(scale), true); }

  const JoinReaches& Reaches() const { return reaches_; }
  bool IsLoose() const { return loose_; }
  // The distance up to which this way joins.
  double Limit(const Reach& reach) const { return loose_ ? reach.most : reach.sure; }

  // Whether `distance` (not a number: never) joins this way.
  bool Joins(const Reach& reach, double distance) {
    Note(reach, !(distance < reach.sure) && distance < reach.most);
    return distance < Limit(reach);
  }
  // Whether squared < distance^2 * factor (the squared distance times
  // factor, as the program compares it) joins this way.
  bool JoinsSquared(const Reach& reach, double squared, double factor) {
    Note(reach, !(squared < reach.sure * reach.sure * factor) &&
                    squared < reach.most * reach.most * factor);
    const double limit = Limit(reach);
    return squared < limit * limit * factor;
  }

  bool Undecided() const { return undecided_; }

 private:
  void Note(const Reach&, bool between) { undecided_ = undecided_ || between; }

  JoinReaches reaches_;
  bool loose_;
  bool undecided_ = false;
};

}  // namespace kanvo4::test
