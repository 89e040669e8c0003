#include "preview/SvgPicture.h"

#include <algorithm>

#include "preview/SvgNumber.h"

namespace kanvo4::preview {

namespace {

constexpr const char* STROKE_COLOUR = "#202020";
constexpr const char* BACKGROUND_COLOUR = "#FFFFFF";

// Line widths in pixels, turned into drawing units by the view's scale.
constexpr double INPUT_PIXELS = 1.2;
constexpr double EDGE_PIXELS = 0.8;

std::string Attribute(const std::string& name, const std::string& value) {
  return " " + name + "=\"" + value + "\"";
}

// The arc of `outline` from its start, as two path segments of at most
// half a turn each, so that the large-arc flag is always 0.
std::string ArcSegments(const ArcOutline& outline) {
  // Turning y downwards turns a counter-clockwise arc into one of
  // decreasing SVG angle: sweep flag 0.
  const std::string arc = "A" + SvgNumber(outline.radiusX) + "," + SvgNumber(outline.radiusY) +
                          " " + SvgNumber(-outline.tiltDegrees) + " 0," +
                          (outline.counterClockwise ? "0" : "1") + " ";
  return "M" + SvgPoint(outline.start) + " " + arc + SvgPoint(outline.middle) + " " + arc +
         SvgPoint(outline.end);
}

std::string RegionOf(const ArcPiece& piece) {
  const ArcOutline outline = OutlineOf(piece);
  std::string d = ArcSegments(outline);
  if (outline.apex) d += " L" + SvgPoint(*outline.apex);
  return d + " Z";
}

std::string TrianglePoints(const FillTriangle& t) {
  return SvgPoint(t.a) + " " + SvgPoint(t.b) + " " + SvgPoint(t.c);
}

// Smoothed, two pieces sharing a side each cover part of the pixels on it
// and let the background show through as a light seam. Unsmoothed, every
// pixel goes to one piece whole: no seam at any zoom, and unlike a stroke
// of the fill's own colour nothing grows past the pieces' sides. The
// figure's smoothed strokes on top hide the stepped outer border.
constexpr const char* FILL_RENDERING = "crispEdges";

void AppendFills(const FillRecords& fills, std::string& svg) {
  svg += "<g id=\"fills\"" + Attribute("shape-rendering", FILL_RENDERING) + ">\n";
  for (const FillTriangle& t : fills.triangles) {
    svg += "<polygon class=\"fill\"" + Attribute("points", TrianglePoints(t)) +
           Attribute("fill", HexText(t.colour)) + "/>\n";
  }
  for (const ArcPiece& piece : fills.arcPieces) {
    svg += "<path class=\"fill\"" + Attribute("d", RegionOf(piece)) +
           Attribute("fill", HexText(piece.colour)) + "/>\n";
  }
  svg += "</g>\n";
}

void AppendEdges(const FillRecords& fills, double unitsPerPixel, std::string& svg) {
  svg += "<g id=\"edges\" fill=\"none\" stroke-linejoin=\"round\"" +
         Attribute("stroke-width", SvgNumber(EDGE_PIXELS * unitsPerPixel)) + ">\n";
  for (const FillTriangle& t : fills.triangles) {
    svg +=
        "<path class=\"edge\"" +
        Attribute("d", "M" + SvgPoint(t.a) + " L" + SvgPoint(t.b) + " L" + SvgPoint(t.c) + " Z") +
        Attribute("stroke", HexText(ContrastingColour(t.colour))) + "/>\n";
  }
  svg += "</g>\n";
}

void AppendFigure(const FigureOutline& figure, double unitsPerPixel, std::string& svg) {
  svg += "<g id=\"figure\" fill=\"none\" stroke-linecap=\"round\"" +
         Attribute("stroke", STROKE_COLOUR) +
         Attribute("stroke-width", SvgNumber(INPUT_PIXELS * unitsPerPixel)) + ">\n";
  for (const OutlineSegment& s : figure.segments) {
    svg += "<line class=\"input\"" + Attribute("x1", SvgNumber(s.from.x)) +
           Attribute("y1", SvgNumber(-s.from.y)) + Attribute("x2", SvgNumber(s.to.x)) +
           Attribute("y2", SvgNumber(-s.to.y)) + "/>\n";
  }
  for (const OutlineCircle& c : figure.circles) {
    svg += "<circle class=\"input\"" + Attribute("cx", SvgNumber(c.centre.x)) +
           Attribute("cy", SvgNumber(-c.centre.y)) + Attribute("r", SvgNumber(c.radius)) + "/>\n";
  }
  for (const ArcPiece& arc : figure.arcs) {
    svg += "<path class=\"input\"" + Attribute("d", ArcSegments(OutlineOf(arc))) + "/>\n";
  }
  svg += "</g>\n";
}

}  // namespace

std::string SvgPicture(const FigureOutline& figure, const FillRecords& fills, const ViewBox& view,
                       PictureOptions options) {
  const double unitsPerPixel =
      std::max(view.width, view.height) / std::max(view.pixelWidth, view.pixelHeight);
  const std::string viewBox = SvgNumber(view.x) + " " + SvgNumber(view.y) + " " +
                              SvgNumber(view.width) + " " + SvgNumber(view.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
         Attribute("width", std::to_string(view.pixelWidth)) +
         Attribute("height", std::to_string(view.pixelHeight)) + Attribute("viewBox", viewBox) +
         ">\n";
  svg += "<title>Kanvo4 fill preview</title>\n";
  svg += "<rect class=\"background\"" + Attribute("x", SvgNumber(view.x)) +
         Attribute("y", SvgNumber(view.y)) + Attribute("width", SvgNumber(view.width)) +
         Attribute("height", SvgNumber(view.height)) + Attribute("fill", BACKGROUND_COLOUR) +
         "/>\n";
  AppendFills(fills, svg);
  if (options.edges) AppendEdges(fills, unitsPerPixel, svg);
  AppendFigure(figure, unitsPerPixel, svg);
  svg += "</svg>\n";
  return svg;
}

}  // namespace kanvo4::preview
