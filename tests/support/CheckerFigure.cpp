#include "support/CheckerFigure.h"

#include <cmath>

namespace kanvo4::test {

namespace {

// Degrees to radians as the program reads them: pi taken as 3.1415926535.
constexpr double kDegree = 3.1415926535 / 180.0;
constexpr int kMaxSubdivision = 1000;
constexpr double kMaxArcPieces = 5.0 * kMaxSubdivision;
constexpr double kMinusOneNinetieth = -1.0 / 90.0;

Point OnCircle(const Point& centre, double radius, double degrees) {
  return {centre.x + radius * std::cos(degrees * kDegree),
          centre.y + radius * std::sin(degrees * kDegree)};
}

// The piece from `start` to `end` over `sweep` (degrees), its angles as
// the program forms them; `shape` gives its ratio and tilt.
void AddPiece(CheckerFigure& figure, const FigureArc& shape, double start, double end,
              double sweep) {
  FigureArc arc = shape;
  arc.startRadians = start * kDegree;
  arc.sweepRadians = sweep * kDegree;
  if (arc.Elliptic()) {
    arc.first = OnFigureArc(arc, arc.startRadians);
    arc.second = OnFigureArc(arc, end * kDegree);
  } else {
    arc.first = OnCircle(arc.centre, arc.radius, start);
    arc.second = OnCircle(arc.centre, arc.radius, end);
  }
  figure.arcs.push_back(arc);
}

// An angle past a full turn is brought back once, as the program does.
double ReduceOnce(double angle) { return angle >= 360.0 ? angle - 360.0 : angle; }

// A circle's pieces end at i and i + 1 steps, an arc's at `from` plus i
// steps and one step on.
void AddCircle(CheckerFigure& figure, const FigureArc& shape, int factor) {
  const int pieces = 4 * factor;
  const double step = 360.0 / pieces;
  for (int i = 0; i < pieces; ++i) AddPiece(figure, shape, i * step, (i + 1) * step, step);
}

void AddArc(CheckerFigure& figure, const FigureArc& shape, double from, double to, int factor) {
  double sweep = to - from;
  if (sweep < 0.0) sweep += 360.0;
  // The started quarters, counted as the program counts them.
  const double pieces = (1.0 - std::trunc(sweep * kMinusOneNinetieth)) * factor;
  if (!(pieces <= kMaxArcPieces)) return;
  const double step = sweep / pieces;
  for (int i = 0; i < pieces; ++i) {
    const double start = i * step + from;
    AddPiece(figure, shape, ReduceOnce(start), ReduceOnce(start + step), step);
  }
}

bool Numbers(const std::vector<std::string_view>& tokens, std::size_t from, std::size_t count,
             double* values) {
  for (std::size_t i = 0; i < count; ++i) {
    if (from + i >= tokens.size() || !ParseNumber(tokens[from + i], values[i])) return false;
  }
  return true;
}

void ReadCircleLine(CheckerFigure& figure, const std::vector<std::string_view>& tokens,
                    int factor) {
  double v[7] = {};
  FigureArc shape;
  if (tokens.size() == 4 && Numbers(tokens, 1, 3, v)) {
    shape.centre = {v[0], v[1]};
    shape.radius = v[2];
    AddCircle(figure, shape, factor);
  } else if (tokens.size() >= 8 && Numbers(tokens, 1, 7, v)) {
    shape.centre = {v[0], v[1]};
    shape.radius = v[2];
    const double ratio = v[5];
    if (ratio == 1.0) {
      AddArc(figure, shape, v[3] + v[6], v[4] + v[6], factor);
    } else if (ratio > 0.0 && std::isfinite(ratio)) {
      // An ellipse keeps its angles and its tilt apart.
      shape.ratio = ratio;
      shape.tiltRadians = v[6] * kDegree;
      AddArc(figure, shape, v[3], v[4], factor);
    }
  }
}

}  // namespace

Point OnFigureArc(const FigureArc& arc, double radians) {
  const double u = arc.radius * std::cos(radians);
  const double v = arc.radius * arc.ratio * std::sin(radians);
  const double c = std::cos(arc.tiltRadians);
  const double s = std::sin(arc.tiltRadians);
  return {arc.centre.x + (u * c - v * s), arc.centre.y + (u * s + v * c)};
}

std::vector<Segment> CheckerFigure::Segments() const {
  std::vector<Segment> segments = lines;
  for (const FigureArc& arc : arcs) segments.push_back({arc.first, arc.second});
  return segments;
}

int SubdivisionOf(std::string_view runArgument) {
  if (runArgument.size() <= 2 || !runArgument.starts_with("/W")) return 1;
  const std::string_view count = runArgument.substr(2);
  if (count.size() == 1 && count[0] >= 'a' && count[0] <= 'f') return 10 + (count[0] - 'a');
  int value = 0;
  for (const char c : count) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value >= kMaxSubdivision) return kMaxSubdivision;
  }
  return value;
}

CheckerFigure ReadCheckerFigure(std::string_view figureText, std::string_view runArgument) {
  const int factor = SubdivisionOf(runArgument);
  CheckerFigure figure;
  for (const std::string_view line : SplitLines(figureText)) {
    const std::vector<std::string_view> tokens = SplitTokens(line);
    double v[4] = {};
    if (!tokens.empty() && tokens[0] == "ci") {
      if (factor > 0) ReadCircleLine(figure, tokens, factor);
    } else if (tokens.size() == 4 && Numbers(tokens, 0, 4, v)) {
      figure.lines.push_back({{v[0], v[1]}, {v[2], v[3]}});
    }
  }
  return figure;
}

}  // namespace kanvo4::test
