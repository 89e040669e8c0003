#include "support/FillChecker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "support/CheckerFigure.h"
#include "support/FillRecords.h"
#include "support/FilledArea.h"
#include "support/SampleGrid.h"

namespace kanvo4::test {

namespace {

// Samples this close to the figure are not weighed: six printed decimals and
// the program's own joining distance decide there, not the fill. The program
// moves a line by up to that distance where an end lies near it; near an
// arc, whose curve it may pull a line or another curve onto, by up to
// kCurveZip (see JoinRule.h).
constexpr double kNearAbsolute = kJoinDistance;
constexpr double kNearArc = kCurveZip;
constexpr double kNearRelative = 1e-6;
constexpr std::size_t kExamples = 4;
// An arc record's angles, printed with six decimals of radians, put its chord
// and tangents up to this fraction of its radius off the triangles beside it.
constexpr double kRecordDrift = 1e-6;

struct Box {
  Point low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  Point high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

  void Add(const Point& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  bool Empty() const { return !(low.x <= high.x); }
};

// The area the figure encloses, its undecided cases (JoinRule.h) decided
// both ways where there are any: a sample whose verdict depends on them is
// not weighed.
class Areas {
 public:
  Areas(const CheckerFigure& figure, double scale) {
    JoinRule tight = JoinRule::Tight(scale);
    tight_.emplace(figure, tight, scale);
    if (tight.Undecided()) {
      JoinRule loose = JoinRule::Loose(scale);
      loose_.emplace(figure, loose, scale);
    }
  }
  const FilledArea& Tight() const { return *tight_; }
  const FilledArea* Loose() const { return loose_ ? &*loose_ : nullptr; }
  bool Decided(const Point& p) const {
    return !loose_ || tight_->Contains(p) == loose_->Contains(p);
  }

 private:
  std::optional<FilledArea> tight_;
  std::optional<FilledArea> loose_;
};

// Per sample: inside the filled area, skipped, and how often covered.
struct Samples {
  explicit Samples(const SampleGrid& g)
      : grid(g), inside(g.Size()), skip(g.Size()), cover(g.Size()) {}
  std::size_t Index(std::size_t column, std::size_t row) const {
    return row * grid.Columns() + column;
  }

  const SampleGrid& grid;
  std::vector<std::uint8_t> inside;
  std::vector<std::uint8_t> skip;
  std::vector<std::uint16_t> cover;
};

Box Bounds(const FilledArea& area) {
  Box box;
  for (const Segment& s : area.Segments()) {
    box.Add(s.a);
    box.Add(s.b);
  }
  for (const ArcShape& arc : area.Arcs()) {
    for (const Point& p : arc.Corners()) box.Add(p);
  }
  if (box.Empty()) box.Add({0.0, 0.0});
  return box;
}

// Calls visit(column, row) for the samples in the triangle's box whose row
// crosses it, within the columns the row's crossing spans.
template <typename Visit>
void EachSampleNear(const SampleGrid& grid, const std::array<Point, 3>& t, double margin,
                    Visit visit) {
  const double low = std::min({t[0].y, t[1].y, t[2].y}) - margin;
  const double high = std::max({t[0].y, t[1].y, t[2].y}) + margin;
  const SampleGrid::Range rows = grid.RowsWithin(low, high);
  for (std::size_t row = rows.begin; row < rows.end; ++row) {
    const double y = grid.Y(row);
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (std::size_t i = 0; i < 3; ++i) {
      const Point& a = t[i];
      const Point& b = t[(i + 1) % 3];
      // The part of the side within `margin` of the row, as x bounds.
      if (std::min(a.y, b.y) > y + margin || std::max(a.y, b.y) < y - margin) continue;
      const double dy = b.y - a.y;
      double t0 = 0.0;
      double t1 = 1.0;
      if (dy != 0.0) {
        t0 = std::clamp((y - margin - a.y) / dy, 0.0, 1.0);
        t1 = std::clamp((y + margin - a.y) / dy, 0.0, 1.0);
      } else if (std::abs(a.y - y) > margin) {
        continue;
      }
      for (const double s : {t0, t1}) {
        const double x = a.x + s * (b.x - a.x);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    const SampleGrid::Range columns = grid.ColumnsWithin(left - margin, right + margin);
    for (std::size_t column = columns.begin; column < columns.end; ++column) visit(column, row);
  }
}

void MarkChordsInside(const FilledArea& area, Samples& samples) {
  const SampleGrid& grid = samples.grid;
  std::vector<std::vector<double>> crossings(grid.Rows());
  for (const Segment& s : area.Boundary()) {
    const SampleGrid::Range rows = grid.RowsWithin(std::min(s.a.y, s.b.y), std::max(s.a.y, s.b.y));
    for (std::size_t row = rows.begin; row < rows.end; ++row) {
      const double y = grid.Y(row);
      if ((s.a.y > y) != (s.b.y > y)) {
        crossings[row].push_back(s.a.x + (y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x));
      }
    }
  }
  for (std::size_t row = 0; row < grid.Rows(); ++row) {
    std::vector<double>& xs = crossings[row];
    std::sort(xs.begin(), xs.end());
    std::size_t passed = 0;
    for (std::size_t column = 0; column < grid.Columns(); ++column) {
      const double x = grid.X(column);
      while (passed < xs.size() && xs[passed] <= x) ++passed;
      samples.inside[samples.Index(column, row)] = (xs.size() - passed) % 2 == 1 ? 1 : 0;
    }
  }
}

// Where the loose way of the undecided cases disagrees with the tight one,
// which marked the samples inside.
std::size_t SkipUndecided(const FilledArea& loose, Samples& samples) {
  Samples other(samples.grid);
  MarkChordsInside(loose, other);
  std::size_t skipped = 0;
  for (std::size_t i = 0; i < samples.inside.size(); ++i) {
    if (samples.inside[i] != other.inside[i]) {
      samples.skip[i] = 1;
      ++skipped;
    }
  }
  return skipped;
}

void SkipNearFigure(const FilledArea& area, double near, double nearArc, Samples& samples) {
  const double near2 = near * near;
  for (const Segment& s : area.Segments()) {
    EachSampleNear(samples.grid, {s.a, s.b, s.b}, near, [&](std::size_t column, std::size_t row) {
      if (SquaredDistance(samples.grid.At(column, row), s) <= near2) {
        samples.skip[samples.Index(column, row)] = 1;
      }
    });
  }
  for (const ArcShape& arc : area.Arcs()) {
    const double band = nearArc + area.ArcBand();
    EachSampleNear(samples.grid, arc.Corners(), band, [&](std::size_t column, std::size_t row) {
      if (arc.NearArc(samples.grid.At(column, row), band))
        samples.skip[samples.Index(column, row)] = 1;
    });
  }
}

// The sides of an arc record that triangles meet: its chord, or its
// tangents.
std::vector<Segment> SeamSides(const FillArcRecord& arc) {
  const std::array<Point, 3>& c = arc.shape.Corners();
  std::vector<Segment> sides{{c[0], c[2]}};
  if (arc.code == -1) sides.insert(sides.end(), {{c[0], c[1]}, {c[1], c[2]}});
  return sides;
}

double SeamWidth(const FillArcRecord& arc, double near) {
  return near + kRecordDrift * arc.shape.Radius();
}

// Where a fill's arc record meets its triangles, the printed angles decide.
void SkipRecordSeams(const FillRecords& fill, double near, Samples& samples) {
  for (const FillArcRecord& arc : fill.arcs) {
    const double seam = SeamWidth(arc, near);
    const double seam2 = seam * seam;
    for (const Segment& s : SeamSides(arc)) {
      EachSampleNear(samples.grid, {s.a, s.b, s.b}, seam, [&](std::size_t column, std::size_t row) {
        if (SquaredDistance(samples.grid.At(column, row), s) <= seam2) {
          samples.skip[samples.Index(column, row)] = 1;
        }
      });
    }
  }
}

void AddCover(Samples& samples, std::size_t column, std::size_t row) {
  std::uint16_t& cover = samples.cover[samples.Index(column, row)];
  if (cover < std::numeric_limits<std::uint16_t>::max()) ++cover;
}

void MarkCover(const FillRecords& fill, Samples& samples) {
  for (const auto& triangle : fill.triangles) {
    EachSampleNear(samples.grid, triangle, 0.0, [&](std::size_t column, std::size_t row) {
      if (InTriangle(triangle, samples.grid.At(column, row))) AddCover(samples, column, row);
    });
  }
  for (const FillArcRecord& arc : fill.arcs) {
    EachSampleNear(samples.grid, arc.shape.Corners(), 0.0,
                   [&](std::size_t column, std::size_t row) {
                     if (arc.Covers(samples.grid.At(column, row))) AddCover(samples, column, row);
                   });
  }
}

void Count(FillCheck& check, const Point& p, bool inside, std::size_t cover) {
  ++check.weighed;
  if (inside) ++check.filled;
  const auto note = [&](std::size_t& count, std::vector<Point>& examples) {
    if (++count <= kExamples) examples.push_back(p);
  };
  if (inside && cover == 0) note(check.open, check.openAt);
  if (!inside && cover > 0) note(check.outside, check.outsideAt);
  if (cover > 1) note(check.twice, check.twiceAt);
}

void CountGrid(const Samples& samples, FillCheck& check) {
  for (std::size_t row = 0; row < samples.grid.Rows(); ++row) {
    for (std::size_t column = 0; column < samples.grid.Columns(); ++column) {
      const std::size_t i = samples.Index(column, row);
      if (samples.skip[i] == 0) {
        Count(check, samples.grid.At(column, row), samples.inside[i] == 1, samples.cover[i]);
      }
    }
  }
}

bool NearFigure(const FilledArea& area, const Point& p, double near, double nearArc) {
  for (const Segment& s : area.Segments()) {
    if (SquaredDistance(p, s) <= near * near) return true;
  }
  for (const ArcShape& arc : area.Arcs()) {
    if (arc.NearArc(p, nearArc + area.ArcBand())) return true;
  }
  return false;
}

bool OnRecordSeam(const FillRecords& fill, double near, const Point& p) {
  for (const FillArcRecord& arc : fill.arcs) {
    const double seam = SeamWidth(arc, near);
    for (const Segment& s : SeamSides(arc)) {
      if (SquaredDistance(p, s) <= seam * seam) return true;
    }
  }
  return false;
}

// Thin triangles can fall between grid samples: their centroids are weighed
// too, but for those on a record's seam, as the grid's samples there.
void CountCentroids(const Areas& areas, const FillRecords& fill, double near, double nearArc,
                    FillCheck& check) {
  const FilledArea& area = areas.Tight();
  for (const auto& triangle : fill.triangles) {
    if (!(std::abs(DoubleArea(triangle)) > near * near)) continue;
    const Point c{(triangle[0].x + triangle[1].x + triangle[2].x) / 3.0,
                  (triangle[0].y + triangle[1].y + triangle[2].y) / 3.0};
    if (NearFigure(area, c, near, nearArc) || !areas.Decided(c)) continue;
    if (areas.Loose() != nullptr && NearFigure(*areas.Loose(), c, near, nearArc)) continue;
    std::size_t cover = 0;
    for (const auto& other : fill.triangles) {
      if (InTriangle(other, c)) ++cover;
    }
    for (const FillArcRecord& arc : fill.arcs) {
      if (arc.Covers(c)) ++cover;
    }
    const bool inside = area.Contains(c);
    const bool finding = cover > 1 || (inside != (cover > 0));
    if (finding && OnRecordSeam(fill, near, c)) continue;
    Count(check, c, inside, cover);
  }
}

bool Beyond(const Box& box, double near, const Point& p) {
  return !(p.x >= box.low.x - near && p.x <= box.high.x + near && p.y >= box.low.y - near &&
           p.y <= box.high.y + near);
}

// The grid covers the figure only (a stray corner far off must not thin
// it out): a fill piece reaching beyond the figure counts once, at its corner.
void CountBeyondFigure(const Box& box, const FillRecords& fill, double near, FillCheck& check) {
  const auto beyond = [&](const auto& corners) {
    for (const Point& p : corners) {
      if (Beyond(box, near, p)) {
        Count(check, p, false, 1);
        return;
      }
    }
  };
  for (const auto& triangle : fill.triangles) beyond(triangle);
  for (const FillArcRecord& arc : fill.arcs) {
    if (arc.code == -1) beyond(arc.shape.Corners());
  }
}

void AppendNumber(std::string& text, double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 8);
  text.append(buffer, result.ptr);
}

void AppendMeasure(std::string& text, const char* name, std::size_t count, std::size_t filled,
                   const std::vector<Point>& examples) {
  text += name;
  text += ' ';
  text += std::to_string(count);
  if (count == 0) return;
  text += " (";
  AppendNumber(text, 100.0 * static_cast<double>(count) /
                         static_cast<double>(std::max<std::size_t>(filled, 1)));
  text += "% of the filled area; at";
  for (const Point& p : examples) {
    text += " (";
    AppendNumber(text, p.x);
    text += ", ";
    AppendNumber(text, p.y);
    text += ')';
  }
  text += ')';
}

}  // namespace

std::string FillCheck::Describe() const {
  std::string text;
  AppendMeasure(text, "open", open, filled, openAt);
  AppendMeasure(text, ", outside", outside, filled, outsideAt);
  AppendMeasure(text, ", twice", twice, filled, twiceAt);
  text += "; " + std::to_string(filled) + " of " + std::to_string(weighed) + " samples filled, " +
          std::to_string(triangles) + " triangles, " + std::to_string(arcRecords) + " arc records";
  if (badLines > 0) text += ", " + std::to_string(badLines) + " bad lines";
  if (undecided > 0) text += ", " + std::to_string(undecided) + " samples undecided";
  return text;
}

FillCheck CheckFill(std::string_view figureText, std::string_view runArgument,
                    std::string_view fillText, std::size_t samples) {
  const CheckerFigure figure = ReadCheckerFigure(figureText, runArgument);
  const FillRecords fill = ReadFillRecords(fillText);
  Box figureBox;
  for (const Segment& s : figure.Segments()) {
    figureBox.Add(s.a);
    figureBox.Add(s.b);
  }
  const double scale =
      figureBox.Empty()
          ? 1.0
          : std::max({figureBox.high.x - figureBox.low.x, figureBox.high.y - figureBox.low.y, 1.0});
  const double near = kNearAbsolute + kNearRelative * scale;
  const double nearArc = kNearArc + kNearRelative * scale;
  const Areas areas(figure, scale);
  const FilledArea& area = areas.Tight();
  // Where the checker joined two ends the program may keep the other one:
  // the figure's own ends count as within it too.
  Box box = Bounds(area);
  box.Add(figureBox.low);
  box.Add(figureBox.high);
  const SampleGrid grid(box.low, box.high, samples);
  Samples state(grid);
  MarkChordsInside(area, state);
  SkipNearFigure(area, near, nearArc, state);
  std::size_t undecided = 0;
  if (areas.Loose() != nullptr) {
    undecided = SkipUndecided(*areas.Loose(), state);
    SkipNearFigure(*areas.Loose(), near, nearArc, state);
  }
  SkipRecordSeams(fill, near, state);
  MarkCover(fill, state);

  FillCheck check;
  check.sampleArea = grid.CellArea();
  check.triangles = fill.triangles.size();
  check.arcRecords = fill.arcs.size();
  check.badLines = fill.badLines;
  check.undecided = undecided;
  CountGrid(state, check);
  CountCentroids(areas, fill, near, nearArc, check);
  CountBeyondFigure(box, fill, near, check);
  return check;
}

}  // namespace kanvo4::test
