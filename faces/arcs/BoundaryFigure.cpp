#include "faces/arcs/BoundaryFigure.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "figure/ArcPieces.h"

namespace kanvo4::faces {

namespace {

bool Borders(WallSide side) {
  return side == WallSide::FILL_LEFT || side == WallSide::FILL_RIGHT ||
         side == WallSide::PINCHED;
}

std::size_t Index(std::int32_t n) { return static_cast<std::size_t>(n); }

// How many bordering walls meet at each vertex.
std::vector<int> BorderDegrees(const SettledPlane& in) {
  std::vector<int> degrees(Index(in.plane.vertexCount), 0);
  for (std::size_t w = 0; w < in.plane.walls.size(); ++w) {
    if (Borders(in.sides[w])) {
      ++degrees[Index(in.plane.walls[w].fromVertex)];
      ++degrees[Index(in.plane.walls[w].toVertex)];
    }
  }
  return degrees;
}

std::pair<std::size_t, std::size_t> RunsOf(const Subdivision& plane, std::int32_t origin) {
  const std::size_t o = Index(origin);
  if (origin < 0 || o + 1 >= plane.runStart.size() || plane.untraced[o]) {
    return {0, 0};
  }
  return {plane.runStart[o], plane.runStart[o + 1]};
}

// Whether a piece's chord runs along each wall.
std::vector<bool> ChordWalls(const SettledPlane& in) {
  std::vector<bool> onChord(in.plane.walls.size(), false);
  for (const PieceOrigins& piece : in.pieces) {
    const auto [begin, end] = RunsOf(in.plane, piece.chord);
    for (std::size_t k = begin; k < end; ++k) {
      onChord[Index(in.plane.runs[k].wall)] = true;
    }
  }
  return onChord;
}

// Straight bordering walls, joined into lines.
class LineChains {
 public:
  LineChains(const SettledPlane& in, const std::vector<int>& degrees)
      : in_(in), degrees_(degrees), onChord_(ChordWalls(in)),
        taken_(in.plane.walls.size(), false) {}

  void AddTo(Figure& figure) {
    for (std::size_t w = 0; w < in_.plane.walls.size(); ++w) {
      if (!Straight(w) || taken_[w]) {
        continue;
      }
      taken_[w] = true;
      const Wall& wall = in_.plane.walls[w];
      std::vector<std::int32_t> common = StraightOrigins(w);
      const Vec2& a = Far(w, wall.toVertex, wall.fromVertex, common);
      const Vec2& b = Far(w, wall.fromVertex, wall.toVertex, common);
      figure.edges.emplace_back(a.x, a.y, b.x, b.y);
    }
  }

 private:
  bool Straight(std::size_t w) const { return Borders(in_.sides[w]) && !onChord_[w]; }

  std::int32_t Other(const Wall& wall, std::int32_t vertex) const {
    return wall.fromVertex == vertex ? wall.toVertex : wall.fromVertex;
  }

  // The one other bordering wall at a vertex where two meet.
  std::optional<std::size_t> NextWall(std::int32_t vertex, std::size_t wall) const {
    if (degrees_[Index(vertex)] != 2) {
      return std::nullopt;
    }
    const Subdivision& plane = in_.plane;
    for (std::size_t k = plane.aroundStart[Index(vertex)];
         k < plane.aroundStart[Index(vertex) + 1]; ++k) {
      const auto other = Index(plane.around[k]);
      if (other != wall && Borders(in_.sides[other])) {
        return other;
      }
    }
    return std::nullopt;
  }

  // The drawn lines that run along a wall.
  std::vector<std::int32_t> StraightOrigins(std::size_t w) const {
    std::vector<std::int32_t> origins;
    const WallOrigins& along = in_.along;
    if (along.origins.empty()) {
      return origins;
    }
    for (std::size_t j = along.start[w]; j < along.start[w + 1]; ++j) {
      const OriginRole& role = in_.roles[Index(along.origins[j])];
      if (role.encloses && role.straight) {
        origins.push_back(along.origins[j]);
      }
    }
    return origins;
  }

  // Whether the chain goes on straight through `vertex` onto `next`: one
  // drawn line runs along every wall of it (its crossings lie a rounding
  // off it), or, where lines are not traced, the three points lie on one
  // line exactly. A chain that changes from one drawn line to another
  // where they run together would cut a corner. `common` keeps the lines
  // along the whole chain.
  bool OneLine(std::size_t next, const Vec2& behind, const Vec2& vertex, const Vec2& ahead,
               std::vector<std::int32_t>& common) const {
    if (in_.along.origins.empty()) {
      return Orientation(behind, vertex, ahead) == 0;
    }
    const std::vector<std::int32_t> there = StraightOrigins(next);
    std::vector<std::int32_t> kept;
    for (const std::int32_t origin : common) {
      if (std::find(there.begin(), there.end(), origin) != there.end()) {
        kept.push_back(origin);
      }
    }
    if (kept.empty()) {
      return false;
    }
    common = std::move(kept);
    return true;
  }

  // Follows the line from wall w through `vertex` (w's end away from
  // `behind`) as far as it goes straight on through meetings of two.
  const Vec2& Far(std::size_t w, std::int32_t behind, std::int32_t vertex,
                  std::vector<std::int32_t>& common) {
    const std::vector<Vec2>& at = in_.plane.vertices;
    for (;;) {
      const std::optional<std::size_t> next = NextWall(vertex, w);
      if (!next || !Straight(*next) || taken_[*next]) {
        return at[Index(vertex)];
      }
      const std::int32_t ahead = Other(in_.plane.walls[*next], vertex);
      if (!OneLine(*next, at[Index(behind)], at[Index(vertex)], at[Index(ahead)], common)) {
        return at[Index(vertex)];
      }
      taken_[*next] = true;
      w = *next;
      behind = vertex;
      vertex = ahead;
    }
  }

  const SettledPlane& in_;
  const std::vector<int>& degrees_;
  std::vector<bool> onChord_;
  std::vector<bool> taken_;
};

enum class FillSide : std::uint8_t { UNKNOWN, LEFT, RIGHT };

// One wall along a cut piece, in the direction of its angles.
struct PieceStep {
  std::int32_t startVertex;
  std::optional<FillSide> fill;  // none where the wall does not border
};

PieceStep StepOf(const SettledPlane& in, const Run& run, bool alongPiece) {
  const Wall& wall = in.plane.walls[Index(run.wall)];
  const bool ahead = run.forward == alongPiece;
  PieceStep step{ahead ? wall.fromVertex : wall.toVertex, std::nullopt};
  switch (in.sides[Index(run.wall)]) {
    case WallSide::FILL_LEFT:
      step.fill = ahead ? FillSide::LEFT : FillSide::RIGHT;
      break;
    case WallSide::FILL_RIGHT:
      step.fill = ahead ? FillSide::RIGHT : FillSide::LEFT;
      break;
    case WallSide::PINCHED:
      step.fill = FillSide::UNKNOWN;
      break;
    default:
      break;
  }
  return step;
}

double SquaredDistance(const Vec2& a, const Vec2& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Where `at` stands along the chord from `from` to `to`, from 0 to 1.
double Along(const Vec2& from, const Vec2& to, const Vec2& at) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = dx * dx + dy * dy;
  const double t = length > 0.0 ? ((at.x - from.x) * dx + (at.y - from.y) * dy) / length : 0.0;
  return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
}

// Halvings of a piece's sweep: far below a double's precision.
constexpr int SWEEP_HALVINGS = 64;

// The part of an elliptic piece's sweep whose point stands across the
// chord from the place t along it.
double PartAcross(const ArcRecord& piece, const Vec2& from, const Vec2& to, double t) {
  double low = 0.0;
  double high = 1.0;
  for (int k = 0; k < SWEEP_HALVINGS; ++k) {
    const double middle = (low + high) * 0.5;
    if (Along(from, to, PointOnPiece(piece, piece.startAngle + middle * piece.sweep)) < t) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}

// The parts of one figure piece that border the fill, from its cut pieces.
class BoundaryParts {
 public:
  BoundaryParts(const SettledPlane& in, const std::vector<int>& degrees, const ArcRecord& whole,
             Figure& figure)
      : in_(in), degrees_(degrees), whole_(whole), figure_(figure) {}

  void Walk(std::size_t first, std::size_t last) {
    for (std::size_t p = first; p < last; ++p) {
      WalkPiece(p);
    }
    Close(whole_.endAngle);
  }

 private:
  void WalkPiece(std::size_t p) {
    const ArcRecord& piece = in_.arcs[p];
    const auto [begin, end] = RunsOf(in_.plane, in_.pieces[p].chord);
    if (begin == end) {
      Close(piece.startAngle);
      open_ = false;
      return;
    }
    const Vec2 first = PointOnPiece(piece, piece.startAngle);
    const bool alongPiece = SquaredDistance(piece.chord.start, first) <=
                            SquaredDistance(piece.chord.end, first);
    const Vec2& from = alongPiece ? piece.chord.start : piece.chord.end;
    const Vec2& to = alongPiece ? piece.chord.end : piece.chord.start;
    for (std::size_t j = 0; j < end - begin; ++j) {
      const Run& run = in_.plane.runs[alongPiece ? begin + j : end - 1 - j];
      const PieceStep step = StepOf(in_, run, alongPiece);
      const auto angle = [&] {
        return j == 0 ? piece.startAngle : AngleOn(piece, from, to, step.startVertex);
      };
      if (!step.fill) {
        Close(angle());
        continue;
      }
      const bool sideChanges = *step.fill != FillSide::UNKNOWN && fill_ != FillSide::UNKNOWN &&
                               *step.fill != fill_;
      if (open_ && (sideChanges || degrees_[Index(step.startVertex)] > 2)) {
        Close(angle());
      }
      if (!open_) {
        open_ = true;
        start_ = angle();
        fill_ = FillSide::UNKNOWN;
      }
      if (*step.fill != FillSide::UNKNOWN) {
        fill_ = *step.fill;
      }
    }
  }

  // The angle of a vertex on a flat piece's chord, in proportion along it.
  // A flat elliptic piece may sweep a wide angle whose points crowd towards
  // its chord's ends: where that angle's point lies beyond the joining
  // distance of the vertex, the angle whose point stands across the chord
  // from the vertex instead, which lies as close to it as the arc does.
  double AngleOn(const ArcRecord& piece, const Vec2& from, const Vec2& to,
                 std::int32_t vertex) const {
    const Vec2& at = in_.plane.vertices[Index(vertex)];
    const double t = Along(from, to, at);
    const double angle = ShareOf(piece, t);
    if (!IsElliptic(piece) ||
        SquaredDistance(PointOnPiece(piece, angle), at) <= in_.joining * in_.joining) {
      return angle;
    }
    return ShareOf(piece, PartAcross(piece, from, to, t));
  }

  // The angle at a part of the piece's sweep.
  static double ShareOf(const ArcRecord& piece, double part) {
    const double angle = piece.startAngle + part * piece.sweep;
    return angle >= 360.0 ? angle - 360.0 : angle;
  }

  void Close(double end) {
    if (!open_) {
      return;
    }
    open_ = false;
    if (start_ == whole_.startAngle && end == whole_.endAngle) {
      AddArcPiece(whole_, figure_);
      return;
    }
    const double sweep = ArcSweep(start_, end);
    if (sweep <= 0.0 || sweep > whole_.sweep) {
      return;
    }
    ArcRecord part = whole_;
    part.startAngle = start_;
    part.endAngle = end;
    part.sweep = sweep;
    AddArcPiece(part, figure_);
  }

  const SettledPlane& in_;
  const std::vector<int>& degrees_;
  const ArcRecord& whole_;
  Figure& figure_;
  bool open_ = false;
  double start_ = 0.0;
  FillSide fill_ = FillSide::UNKNOWN;
};

}  // namespace

Figure BoundaryFigure(const SettledPlane& settled) {
  const std::vector<int> degrees = BorderDegrees(settled);
  Figure figure;
  LineChains(settled, degrees).AddTo(figure);
  for (std::size_t p = 0; p < settled.arcs.size();) {
    const std::int32_t from = settled.cutFrom[p];
    std::size_t last = p + 1;
    while (last < settled.arcs.size() && settled.cutFrom[last] == from) {
      ++last;
    }
    BoundaryParts(settled, degrees, settled.figurePieces[Index(from)], figure).Walk(p, last);
    p = last;
  }
  return figure;
}

}  // namespace kanvo4::faces
