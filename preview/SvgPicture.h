#pragma once

#include <string>

#include "preview/FigureOutline.h"
#include "preview/FillRecords.h"
#include "preview/ViewBox.h"

namespace kanvo4::preview {

struct PictureOptions {
  bool edges = false;  // outline every triangle to show how the region was cut
};

// The SVG document: the fills (class "fill", one <polygon> per triangle and
// one <path> per arc piece, drawn unsmoothed so that no seams show between
// them, and without a stroke), with `edges` the triangles' outlines (class
// "edge"), and on top the figure's strokes (class "input").
std::string SvgPicture(const FigureOutline& figure, const FillRecords& fills, const ViewBox& view,
                       PictureOptions options);

}  // namespace kanvo4::preview
