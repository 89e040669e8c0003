#include "faces/arcs/ClearCircles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>

#include "faces/arcs/ChordPieces.h"
#include "faces/plane/Tolerances.h"

namespace kanvo4::faces {

namespace {

std::size_t Index(std::int32_t n) { return static_cast<std::size_t>(n); }

bool Same(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }

// The distance from `centre` to the segment from a to b.
double Distance(const Vec2& a, const Vec2& b, const Vec2& centre) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((centre.x - a.x) * dx + (centre.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - centre.x;
  const double ey = a.y + t * dy - centre.y;
  return std::sqrt(ex * ex + ey * ey);
}

// The end two chords share, where they share exactly one.
std::optional<Vec2> SharedEnd(const Edge& a, const Edge& b) {
  const bool startStart = Same(a.start, b.start);
  const bool startEnd = Same(a.start, b.end);
  const bool endStart = Same(a.end, b.start);
  const bool endEnd = Same(a.end, b.end);
  if (startStart + startEnd + endStart + endEnd != 1) {
    return std::nullopt;
  }
  return startStart || startEnd ? a.start : a.end;
}


// A circle's pieces, first to last, and the ring nothing else may enter:
// from `inner` to `reach` round its centre.
struct Candidate {
  std::size_t first = 0;
  std::size_t last = 0;  // one past
  Vec2 centre;
  double reach = 0.0;
  // Within this of the centre, inside its chords, other parts of the
  // figure may lie: they are the circle's content.
  double inner = 0.0;
  bool clear = true;
  bool content = false;
};

class CandidateFinder {
 public:
  CandidateFinder(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                  const std::vector<std::int32_t>& pieceOf,
                  const std::vector<std::optional<Vec2>>& apexes)
      : edges_(edges), arcs_(arcs), apexes_(apexes), chordOf_(arcs.size(), NO_PIECE) {
    for (std::size_t k = edges.size(); k-- > 0;) {
      if (pieceOf[k] != NO_PIECE) {
        chordOf_[Index(pieceOf[k])] = static_cast<std::int32_t>(k);
      }
    }
  }

  const std::vector<std::int32_t>& ChordOf() const { return chordOf_; }

  std::vector<Candidate> Find() const {
    std::vector<Candidate> found;
    for (std::size_t p = 0; p < arcs_.size();) {
      if (!Usable(p)) {
        ++p;
        continue;
      }
      std::size_t last = p + 1;
      while (last < arcs_.size() && CurveKey(arcs_[last]) == CurveKey(arcs_[p]) &&
             Chained(last - 1, last)) {
        ++last;
      }
      if (const std::optional<Candidate> circle = Whole(p, last)) {
        found.push_back(*circle);
      }
      p = last;
    }
    return found;
  }

 private:
  // How many pieces lie on the piece's curve; counted once asked.
  std::size_t OnCurve(const ArcRecord& piece) const {
    if (keys_.empty()) {
      keys_.reserve(arcs_.size());
      for (const ArcRecord& each : arcs_) {
        keys_.push_back(CurveKey(each));
      }
      std::sort(keys_.begin(), keys_.end());
    }
    const auto [from, to] = std::equal_range(keys_.begin(), keys_.end(), CurveKey(piece));
    return static_cast<std::size_t>(to - from);
  }

  bool Usable(std::size_t p) const {
    return chordOf_[p] != NO_PIECE && apexes_[p].has_value() && !IsElliptic(arcs_[p]);
  }

  bool Chained(std::size_t p, std::size_t q) const {
    return Usable(p) && Usable(q) &&
           SharedEnd(edges_[Index(chordOf_[p])], edges_[Index(chordOf_[q])]).has_value();
  }

  // The pieces [first, last) as one whole circle, once round, drawn once.
  // Its last end lies a rounding off its first (degrees are turned into
  // radians by a pi of ten places), well within the joining distance.
  std::optional<Candidate> Whole(std::size_t first, std::size_t last) const {
    const std::size_t count = last - first;
    if (count < 3 || !Usable(first) || OnCurve(arcs_[first]) != count) {
      return std::nullopt;
    }
    double turned = 0.0;
    for (std::size_t p = first; p < last; ++p) {
      turned += arcs_[p].sweep;
      if (!(arcs_[p].sweep > 0.0)) {
        return std::nullopt;
      }
    }
    const Edge& head = edges_[Index(chordOf_[first])];
    const Edge& tail = edges_[Index(chordOf_[last - 1])];
    const Vec2 second = *SharedEnd(head, edges_[Index(chordOf_[first + 1])]);
    const Vec2 beforeLast = *SharedEnd(edges_[Index(chordOf_[last - 2])], tail);
    const Vec2& start = Same(head.start, second) ? head.end : head.start;
    const Vec2& end = Same(tail.start, beforeLast) ? tail.end : tail.start;
    const double gapX = end.x - start.x;
    const double gapY = end.y - start.y;
    if (!(gapX * gapX + gapY * gapY < FACE_CIRCLE_CLOSING * FACE_CIRCLE_CLOSING)) {
      return std::nullopt;
    }
    // Once round: the sweeps' sum is a turn up to their rounding.
    if (!(std::fabs(turned - 360.0) < 1e-6)) {
      return std::nullopt;
    }
    Candidate circle{first, last, arcs_[first].centre, 0.0, true};
    double farthest = 0.0;
    for (std::size_t p = first; p < last; ++p) {
      const double dx = apexes_[p]->x - circle.centre.x;
      const double dy = apexes_[p]->y - circle.centre.y;
      farthest = std::max(farthest, dx * dx + dy * dy);
    }
    const double size = std::fabs(circle.centre.x) + std::fabs(circle.centre.y);
    const double rounding = size * 1e-9;
    circle.reach = std::sqrt(farthest) * (1.0 + 1e-9) + CLEAR_CIRCLE_MARGIN + rounding;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t p = first; p < last; ++p) {
      const Edge& chord = edges_[Index(chordOf_[p])];
      nearest = std::min(nearest, Distance(chord.start, chord.end, circle.centre));
    }
    circle.inner = std::max(0.0, nearest * (1.0 - 1e-9) - CLEAR_CIRCLE_MARGIN - rounding);
    return circle;
  }

  const std::vector<Edge>& edges_;
  const std::vector<ArcRecord>& arcs_;
  const std::vector<std::optional<Vec2>>& apexes_;
  std::vector<std::int32_t> chordOf_;
  mutable std::vector<decltype(CurveKey(ArcRecord()))> keys_;
};

// Where a segment comes near a circle: not at all, inside its chords
// only, or where its apex polygon runs.
enum class Meeting { APART, INSIDE, IN_THE_WAY };

Meeting MeetingOf(const Vec2& a, const Vec2& b, const Candidate& circle) {
  if (!(Distance(a, b, circle.centre) < circle.reach)) {
    return Meeting::APART;
  }
  const double farthest = std::max(Distance(a, a, circle.centre), Distance(b, b, circle.centre));
  return farthest < circle.inner ? Meeting::INSIDE : Meeting::IN_THE_WAY;
}

// Cells whose number of sides from the origin reaches this are beyond the
// precision of a cell's number: the grid gives up.
constexpr double GRID_LIMIT = 1e9;
// Cells looked at, per segment and piece of the figure, before it gives up.
constexpr double CELLS_PER_ITEM = 32.0;
constexpr double CELLS_AT_LEAST = 4096.0;
// A circle covering more cells than this (far larger than most) is left
// to the figure's general fill.
constexpr double CELLS_PER_CIRCLE = 64.0;

// The circles, each entered in the cells its disc's box covers.
class CircleGrid {
 public:
  CircleGrid(std::vector<Candidate>& circles, double budget) : circles_(circles), budget_(budget) {
    std::vector<double> reaches;
    for (const Candidate& c : circles) {
      reaches.push_back(c.reach);
    }
    std::nth_element(reaches.begin(), reaches.begin() + static_cast<std::ptrdiff_t>(reaches.size() / 2),
                     reaches.end());
    side_ = 2.0 * reaches[reaches.size() / 2];
    for (std::size_t c = 0; c < circles.size(); ++c) {
      Enter(c);
    }
    std::sort(cells_.begin(), cells_.end());
  }

  bool GaveUp() const { return gaveUp_; }

  // Clears the circles whose discs meet another's.
  void ApartFromEachOther() {
    for (std::size_t k = 0; k + 1 < cells_.size(); ++k) {
      for (std::size_t j = k + 1; j < cells_.size() && SameCell(cells_[k], cells_[j]); ++j) {
        if ((budget_ -= 1.0) < 0.0) {
          gaveUp_ = true;
          return;
        }
        Candidate& a = circles_[std::get<2>(cells_[k])];
        Candidate& b = circles_[std::get<2>(cells_[j])];
        Meet(a, b);
      }
    }
  }

  // Clears the circles the segment from a to b comes near.
  void Pass(const Vec2& a, const Vec2& b) {
    if (gaveUp_ || !Near(a) || !Near(b)) {
      gaveUp_ = true;
      return;
    }
    const Vec2& left = a.x <= b.x ? a : b;
    const Vec2& right = a.x <= b.x ? b : a;
    const double slack = side_ * 1e-6;
    for (double column = std::floor((left.x - slack) / side_);
         column <= std::floor((right.x + slack) / side_); column += 1.0) {
      const double x0 = std::max(left.x, column * side_);
      const double x1 = std::min(right.x, (column + 1.0) * side_);
      // A vertical segment spans its whole height in its one column.
      const bool vertical = !(right.x > left.x);
      const double y0 = vertical ? left.y : YAt(left, right, x0);
      const double y1 = vertical ? right.y : YAt(left, right, x1);
      const double low = std::min(y0, y1) - slack;
      const double high = std::max(y0, y1) + slack;
      for (double row = std::floor(low / side_); row <= std::floor(high / side_); row += 1.0) {
        if ((budget_ -= 1.0) < 0.0) {
          gaveUp_ = true;
          return;
        }
        Visit(column, row, a, b);
      }
    }
  }

 private:
  using Cell = std::tuple<double, double, std::size_t>;

  // Two circles stand apart, or one lies inside the other's chords.
  static void Meet(Candidate& a, Candidate& b) {
    const double dx = a.centre.x - b.centre.x;
    const double dy = a.centre.y - b.centre.y;
    const double apart = std::sqrt(dx * dx + dy * dy);
    if (!(apart < a.reach + b.reach)) {
      return;
    }
    if (apart + b.reach < a.inner) {
      a.content = true;
    } else if (apart + a.reach < b.inner) {
      b.content = true;
    } else {
      a.clear = false;
      b.clear = false;
    }
  }

  static bool SameCell(const Cell& a, const Cell& b) {
    return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b);
  }

  bool Near(const Vec2& p) const {
    return std::fabs(p.x) < GRID_LIMIT * side_ && std::fabs(p.y) < GRID_LIMIT * side_;
  }

  static double YAt(const Vec2& left, const Vec2& right, double x) {
    const double t = std::clamp((x - left.x) / (right.x - left.x), 0.0, 1.0);
    return left.y + t * (right.y - left.y);
  }

  void Enter(std::size_t c) {
    Candidate& circle = circles_[c];
    const double slack = side_ * 1e-6;
    const Vec2& m = circle.centre;
    if (!Near(m)) {
      circle.clear = false;
      return;
    }
    const double c0 = std::floor((m.x - circle.reach - slack) / side_);
    const double c1 = std::floor((m.x + circle.reach + slack) / side_);
    const double r0 = std::floor((m.y - circle.reach - slack) / side_);
    const double r1 = std::floor((m.y + circle.reach + slack) / side_);
    if ((c1 - c0 + 1.0) * (r1 - r0 + 1.0) > CELLS_PER_CIRCLE) {
      circle.clear = false;
      return;
    }
    for (double column = c0; column <= c1; column += 1.0) {
      for (double row = r0; row <= r1; row += 1.0) {
        cells_.emplace_back(column, row, c);
      }
    }
  }

  void Visit(double column, double row, const Vec2& a, const Vec2& b) {
    auto at = std::lower_bound(cells_.begin(), cells_.end(), Cell{column, row, 0});
    for (; at != cells_.end() && std::get<0>(*at) == column && std::get<1>(*at) == row; ++at) {
      Candidate& circle = circles_[std::get<2>(*at)];
      switch (circle.clear ? MeetingOf(a, b, circle) : Meeting::APART) {
        case Meeting::APART:
          break;
        case Meeting::INSIDE:
          circle.content = true;
          break;
        case Meeting::IN_THE_WAY:
          circle.clear = false;
          break;
      }
    }
  }

  std::vector<Candidate>& circles_;
  double budget_;
  double side_ = 0.0;
  std::vector<Cell> cells_;
  bool gaveUp_ = false;
};

}  // namespace

ClearPieces ClearCircles(const std::vector<Edge>& edges, const std::vector<ArcRecord>& arcs,
                         const std::vector<std::int32_t>& pieceOf,
                         const std::vector<std::optional<Vec2>>& apexes) {
  ClearPieces clear;
  clear.before.assign(arcs.size(), NO_PIECE);
  clear.hollow.assign(arcs.size(), false);
  if (std::none_of(apexes.begin(), apexes.end(),
                   [](const std::optional<Vec2>& apex) { return apex.has_value(); })) {
    return clear;
  }
  const CandidateFinder finder(edges, arcs, pieceOf, apexes);
  std::vector<Candidate> circles = finder.Find();
  if (circles.empty()) {
    return clear;
  }
  const std::vector<std::int32_t>& chordOf = finder.ChordOf();
  const double items = static_cast<double>(edges.size() + arcs.size());
  CircleGrid grid(circles, std::max(CELLS_AT_LEAST, CELLS_PER_ITEM * items));
  // Pieces of circles in the grid. Everything else passes it: a circle too
  // large for the grid is as much in the way as a line. Circles in the grid
  // keep their chords and tangents within their own discs, which the
  // circles clear only where they lie apart.
  std::vector<bool> onCandidate(arcs.size(), false);
  for (const Candidate& c : circles) {
    std::fill(onCandidate.begin() + static_cast<std::ptrdiff_t>(c.first),
              onCandidate.begin() + static_cast<std::ptrdiff_t>(c.last), c.clear);
  }
  grid.ApartFromEachOther();
  for (std::size_t k = 0; k < edges.size() && !grid.GaveUp(); ++k) {
    if (pieceOf[k] == NO_PIECE || !onCandidate[Index(pieceOf[k])] ||
        chordOf[Index(pieceOf[k])] != static_cast<std::int32_t>(k)) {
      grid.Pass(edges[k].start, edges[k].end);
    }
  }
  for (std::size_t p = 0; p < arcs.size() && !grid.GaveUp(); ++p) {
    if (!onCandidate[p] && apexes[p] && chordOf[p] != NO_PIECE) {
      const Edge& chord = edges[Index(chordOf[p])];
      grid.Pass(chord.start, *apexes[p]);
      grid.Pass(*apexes[p], chord.end);
    }
  }
  if (grid.GaveUp()) {
    return clear;
  }
  for (const Candidate& c : circles) {
    if (!c.clear) {
      continue;
    }
    for (std::size_t p = c.first; p < c.last; ++p) {
      clear.before[p] = static_cast<std::int32_t>(p == c.first ? c.last - 1 : p - 1);
      clear.hollow[p] = !c.content;
    }
  }
  return clear;
}

bool StartsFromBefore(const Edge& chord, const Edge& previous) {
  const auto squared = [](const Vec2& a, const Vec2& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
  };
  const auto nearer = [&](const Vec2& end) {
    return std::min(squared(end, previous.start), squared(end, previous.end));
  };
  return nearer(chord.start) <= nearer(chord.end);
}

}  // namespace kanvo4::faces
