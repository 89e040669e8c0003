#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vec2.h"
#include "preview/ArcPiece.h"
#include "preview/ViewBox.h"

namespace kanvo4::preview {

struct OutlineSegment {
  Vec2 from;
  Vec2 to;
};

struct OutlineCircle {
  Vec2 centre;
  double radius = 0.0;
};

// The strokes of the picked figure in temp.txt. Arcs are kept as pieces in
// radians so that they are drawn as the fill pieces are.
struct FigureOutline {
  std::vector<OutlineSegment> segments;
  std::vector<OutlineCircle> circles;
  std::vector<ArcPiece> arcs;
};

// Adds the figure line to `outline` as the fill command reads it: four
// tokens make a straight line, "ci x y r" a circle, "ci x y r start end
// ratio tilt" an arc (degrees): of a circle when the ratio's number is 1,
// else of the ellipse flattened by the ratio across the tilt and turned by
// it, when the ratio is above 0 and finite; other lines are no figure.
// Returns the problem when a number is out of range.
std::optional<std::string> ReadFigureLine(std::string_view line, FigureOutline& outline);

// Reads the whole file; `error` names the file as `displayName`.
bool ReadFigureOutline(const std::filesystem::path& path, const std::string& displayName,
                       FigureOutline& outline, std::string& error);

// The box around every stroke; arcs exactly, through their ends and the
// points of their circle or ellipse farthest out that they pass.
BoundingBox ExtentOf(const FigureOutline& outline);

}  // namespace kanvo4::preview
