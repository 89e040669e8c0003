#include "preview/FigureOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Trigonometry.h"
#include "io/TokenRow.h"
#include "preview/EachLine.h"

namespace kanvo4::preview {

namespace {

constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180.0;
constexpr const char* OUT_OF_RANGE = "a number is out of range";

bool IsFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Vec2 PointOf(const TokenRow& row, std::size_t first) {
  return Vec2{TokenRow::ToDouble(row[first]), TokenRow::ToDouble(row[first + 1])};
}

std::optional<std::string> AddSegment(const TokenRow& row, FigureOutline& outline) {
  const OutlineSegment segment{PointOf(row, 0), PointOf(row, 2)};
  if (!IsFinite(segment.from) || !IsFinite(segment.to)) return OUT_OF_RANGE;
  outline.segments.push_back(segment);
  return std::nullopt;
}

std::optional<std::string> AddCircle(const TokenRow& row, FigureOutline& outline) {
  const OutlineCircle circle{PointOf(row, 1), std::fabs(TokenRow::ToDouble(row[3]))};
  const Vec2 corner{circle.centre.x + circle.radius, circle.centre.y + circle.radius};
  const Vec2 opposite{circle.centre.x - circle.radius, circle.centre.y - circle.radius};
  if (!IsFinite(corner) || !IsFinite(opposite)) return OUT_OF_RANGE;
  outline.circles.push_back(circle);
  return std::nullopt;
}

// The arc runs counter-clockwise from `from` to `to` (degrees, on the
// circle before it is flattened by `ratio` and turned by `tilt`).
std::optional<std::string> AddArc(const TokenRow& row, double from, double to, double ratio,
                                  double tilt, FigureOutline& outline) {
  const double sweep = ArcSweep(from, to);
  if (!std::isfinite(sweep)) return OUT_OF_RANGE;
  ArcPiece arc;
  arc.centre = PointOf(row, 1);
  arc.radius = TokenRow::ToDouble(row[3]);
  arc.axisRatio = ratio;
  // Reduced so that the angles keep their precision in radians.
  arc.tilt = std::fmod(tilt, 360.0) * DEGREES_TO_RADIANS;
  arc.startAngle = std::fmod(from, 360.0) * DEGREES_TO_RADIANS;
  arc.sweep = std::min(sweep, 360.0) * DEGREES_TO_RADIANS;
  if (!IsDrawable(OutlineOf(arc))) return OUT_OF_RANGE;
  outline.arcs.push_back(arc);
  return std::nullopt;
}

// A ratio whose number is 1 makes a circle arc, whose tilt turns both
// angles; any other ratio above 0 an elliptic arc, whose angles stay on the
// unflattened circle; the rest no curve at all.
std::optional<std::string> AddArcLine(const TokenRow& row, FigureOutline& outline) {
  const double ratio = TokenRow::ToDouble(row[6]);
  const double start = TokenRow::ToDouble(row[4]);
  const double end = TokenRow::ToDouble(row[5]);
  const double tilt = TokenRow::ToDouble(row[7]);
  if (ratio == 1.0) return AddArc(row, start + tilt, end + tilt, 1.0, 0.0, outline);
  if (ratio > 0.0 && std::isfinite(ratio)) return AddArc(row, start, end, ratio, tilt, outline);
  return std::nullopt;
}

void IncludeCircleArc(const ArcPiece& arc, BoundingBox& box) {
  const ArcOutline drawn = OutlineOf(arc);
  box.Include(drawn.start);
  box.Include(drawn.end);
  // Quarter turns from the start's reduced angle: a few small numbers.
  const double first = arc.startAngle * 2.0 / std::numbers::pi;
  const double last = (arc.startAngle + arc.sweep) * 2.0 / std::numbers::pi;
  static constexpr double AXIS_X[] = {1.0, 0.0, -1.0, 0.0};
  static constexpr double AXIS_Y[] = {0.0, 1.0, 0.0, -1.0};
  for (auto quarter = static_cast<int>(std::ceil(first)); quarter <= std::floor(last); ++quarter) {
    const auto axis = static_cast<std::size_t>(((quarter % 4) + 4) % 4);
    box.Include(
        Vec2{arc.centre.x + arc.radius * AXIS_X[axis], arc.centre.y + arc.radius * AXIS_Y[axis]});
  }
}

// True when `angle` lies on the arc, counting from its start round the circle.
bool IsOnArc(const ArcPiece& arc, double angle) {
  constexpr double FULL_TURN = 2.0 * std::numbers::pi;
  double past = std::fmod(angle - arc.startAngle, FULL_TURN);
  if (past < 0.0) past += FULL_TURN;
  return past <= arc.sweep;
}

// Through the ends and the points where x or y is extreme: there the
// derivative of x = r cos a cos t - r k sin a sin t (or of y) is 0.
void IncludeEllipticArc(const ArcPiece& arc, BoundingBox& box) {
  const ArcOutline drawn = OutlineOf(arc);
  box.Include(drawn.start);
  box.Include(drawn.end);
  const double c = Cosine(arc.tilt);
  const double s = Sine(arc.tilt);
  const double k = arc.axisRatio;
  for (const double extreme : {std::atan2(-k * s, c), std::atan2(k * c, s)}) {
    for (const double angle : {extreme, extreme + std::numbers::pi}) {
      if (IsOnArc(arc, angle)) box.Include(PointAt(arc, angle));
    }
  }
}

}  // namespace

std::optional<std::string> ReadFigureLine(std::string_view line, FigureOutline& outline) {
  TokenRow row;
  row.Split(line, " ");
  if (IsLineRecord(row)) return AddSegment(row, outline);
  if (!IsCircleRecord(row)) return std::nullopt;
  if (row[4].empty()) return AddCircle(row, outline);
  return AddArcLine(row, outline);
}

bool ReadFigureOutline(const std::filesystem::path& path, const std::string& displayName,
                       FigureOutline& outline, std::string& error) {
  return ReadEachLine(
      path, displayName, [&](const std::string& line) { return ReadFigureLine(line, outline); },
      error);
}

BoundingBox ExtentOf(const FigureOutline& outline) {
  BoundingBox box;
  for (const OutlineSegment& segment : outline.segments) {
    box.Include(segment.from);
    box.Include(segment.to);
  }
  for (const OutlineCircle& circle : outline.circles) {
    box.Include({circle.centre.x - circle.radius, circle.centre.y - circle.radius});
    box.Include({circle.centre.x + circle.radius, circle.centre.y + circle.radius});
  }
  for (const ArcPiece& arc : outline.arcs) {
    // Circle arcs keep the exact axis points they always had.
    if (arc.axisRatio == 1.0 && arc.tilt == 0.0) {
      IncludeCircleArc(arc, box);
    } else {
      IncludeEllipticArc(arc, box);
    }
  }
  return box;
}

}  // namespace kanvo4::preview
