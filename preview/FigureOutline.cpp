#include "preview/FigureOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The arc runs counter-clockwise from start to end, both turned by the tilt.
std::optional<std::string> AddArc(const TokenRow& row, FigureOutline& outline) {
  const double tilt = TokenRow::ToDouble(row[7]);
  const double from = TokenRow::ToDouble(row[4]) + tilt;
  const double to = TokenRow::ToDouble(row[5]) + tilt;
  const double sweep = ArcSweep(from, to);
  if (!std::isfinite(sweep)) return OUT_OF_RANGE;
  ArcPiece arc;
  arc.centre = PointOf(row, 1);
  arc.radius = TokenRow::ToDouble(row[3]);
  // Reduced so that the angle keeps its precision in radians.
  arc.startAngle = std::fmod(from, 360.0) * DEGREES_TO_RADIANS;
  arc.sweep = std::min(sweep, 360.0) * DEGREES_TO_RADIANS;
  if (!IsDrawable(OutlineOf(arc))) return OUT_OF_RANGE;
  outline.arcs.push_back(arc);
  return std::nullopt;
}

void IncludeArc(const ArcPiece& arc, BoundingBox& box) {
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

}  // namespace

std::optional<std::string> ReadFigureLine(std::string_view line, FigureOutline& outline) {
  TokenRow row;
  row.Split(line, " ");
  if (IsLineRecord(row)) return AddSegment(row, outline);
  if (!IsCircleRecord(row)) return std::nullopt;
  if (row[4].empty()) return AddCircle(row, outline);
  if (row[6] == "1") return AddArc(row, outline);
  return std::nullopt;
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
  for (const ArcPiece& arc : outline.arcs) IncludeArc(arc, box);
  return box;
}

}  // namespace kanvo4::preview
