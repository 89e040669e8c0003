#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "preview/FigureOutline.h"
#include "preview/FillRecords.h"
#include "preview/PreviewCommand.h"
#include "preview/SvgPicture.h"
#include "preview/ViewBox.h"
#include "support/Files.h"

#ifdef KANVO4_PREVIEW_PROGRAM
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#endif

namespace kanvo4::preview {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The bundled example's figure: a 100 by 60 rectangle with a round hole.
constexpr const char* kRectangleWithHole =
    "0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\nci 50 30 20\r\n";

// --- A small well-formedness check: enough XML for what a picture holds. ---

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Character data: no '<', and every '&' starts one of the predefined entities.
bool IsCleanText(const std::string& text) {
  if (text.find('<') != std::string::npos) return false;
  for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
    bool known = false;
    for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
      known = known || text.compare(at, std::string(entity).size(), entity) == 0;
    }
    if (!known) return false;
  }
  return true;
}

// Empty when `xml` is a declaration and one balanced element with quoted,
// unrepeated attributes and clean text; else what is wrong first.
std::string XmlProblem(const std::string& xml) {
  if (xml.rfind("<?xml ", 0) != 0) return "no XML declaration at the start";
  std::size_t at = xml.find("?>");
  if (at == std::string::npos) return "unterminated declaration";
  at += 2;
  std::vector<std::string> open;
  int roots = 0;
  while (at < xml.size()) {
    const std::size_t tag = xml.find('<', at);
    const std::string text =
        xml.substr(at, tag == std::string::npos ? std::string::npos : tag - at);
    if (!IsCleanText(text)) return "raw '&' in text";
    if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos) {
      return "text outside the root element";
    }
    if (tag == std::string::npos) break;
    at = tag + 1;
    const bool closing = at < xml.size() && xml[at] == '/';
    if (closing) ++at;
    const std::size_t nameStart = at;
    if (at >= xml.size() || !IsNameStart(xml[at])) return "bad tag name";
    while (at < xml.size() && IsNameChar(xml[at])) ++at;
    const std::string name = xml.substr(nameStart, at - nameStart);
    if (closing) {
      while (at < xml.size() && IsBlank(xml[at])) ++at;
      if (at >= xml.size() || xml[at] != '>') return "bad end tag " + name;
      if (open.empty() || open.back() != name) return "unbalanced end tag " + name;
      open.pop_back();
      ++at;
      continue;
    }
    std::set<std::string> attributes;
    while (true) {
      const std::size_t before = at;
      while (at < xml.size() && IsBlank(xml[at])) ++at;
      if (at >= xml.size()) return "unterminated tag " + name;
      if (xml[at] == '>' || xml.compare(at, 2, "/>") == 0) break;
      if (at == before || !IsNameStart(xml[at])) return "bad attribute in " + name;
      const std::size_t attributeStart = at;
      while (at < xml.size() && IsNameChar(xml[at])) ++at;
      if (!attributes.insert(xml.substr(attributeStart, at - attributeStart)).second) {
        return "repeated attribute in " + name;
      }
      if (at + 1 >= xml.size() || xml[at] != '=' || (xml[at + 1] != '"' && xml[at + 1] != '\'')) {
        return "unquoted attribute in " + name;
      }
      const char quote = xml[at + 1];
      const std::size_t close = xml.find(quote, at + 2);
      if (close == std::string::npos) return "unterminated attribute in " + name;
      if (!IsCleanText(xml.substr(at + 2, close - at - 2))) return "raw '<' or '&' in " + name;
      at = close + 1;
    }
    if (open.empty() && ++roots > 1) return "more than one root element";
    if (xml[at] == '/') {
      at += 2;
    } else {
      open.push_back(name);
      ++at;
    }
  }
  if (!open.empty()) return "unclosed element " + open.back();
  if (roots != 1) return "no root element";
  return "";
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The value of the first `attribute` after `from` in the text.
std::string AttributeAfter(const std::string& svg, const std::string& from,
                           const std::string& attribute) {
  const std::size_t element = svg.find(from);
  if (element == std::string::npos) return "";
  const std::size_t start = svg.find(" " + attribute + "=\"", element);
  if (start == std::string::npos) return "";
  const std::size_t value = start + attribute.size() + 3;
  return svg.substr(value, svg.find('"', value) - value);
}

std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  const char* p = text.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    const double value = std::strtod(p, &end);
    if (end == p) {
      ++p;
    } else {
      numbers.push_back(value);
      p = end;
    }
  }
  return numbers;
}

// --- Pictures made in memory. ---

struct Picture {
  std::string svg;
  std::string error;
};

Picture Draw(const std::string& figureLines, const std::string& fillLines, bool edges = false) {
  FigureOutline figure;
  FillRecords fills;
  FillColour colour = NEUTRAL_GREY;
  std::istringstream figureText(figureLines);
  std::istringstream fillText(fillLines);
  Picture picture;
  for (std::string line; std::getline(figureText, line);) {
    if (auto problem = ReadFigureLine(line, figure)) picture.error = *problem;
  }
  for (std::string line; std::getline(fillText, line);) {
    if (auto problem = ReadFillLine(line, colour, fills)) picture.error = *problem;
  }
  ViewBox view;
  EXPECT_TRUE(FitView(ExtentOf(figure), view));
  picture.svg = SvgPicture(figure, fills, view, PictureOptions{edges});
  return picture;
}

TEST(PreviewPicture, IsWellFormedAndHoldsOneFillElementPerRecord) {
  const Picture picture = Draw(kRectangleWithHole,
                               "lc10 255\n"
                               "sl 0 0 100 0 30 30\n"
                               "sl 100 0 100 60 70 30\n"
                               "sc 50 30 20 1 0 0 1.5707963267948966 -1\n"
                               "sc 50 30 20 1 0 1.5707963267948966 1.5707963267948966 5\n");
  EXPECT_EQ(picture.error, "");
  EXPECT_EQ(XmlProblem(picture.svg), "");
  EXPECT_EQ(CountOf(picture.svg, "<title>"), 1U);
  EXPECT_EQ(CountOf(picture.svg, "<polygon "), 2U);
  EXPECT_EQ(CountOf(picture.svg, "<polygon class=\"fill\""), 2U);
  EXPECT_EQ(CountOf(picture.svg, "<path class=\"fill\""), 2U);
  EXPECT_EQ(CountOf(picture.svg, "<line class=\"input\""), 4U);
  EXPECT_EQ(CountOf(picture.svg, "<circle class=\"input\""), 1U);
  EXPECT_EQ(CountOf(picture.svg, "class=\"edge\""), 0U);
}

struct ColourCase {
  std::string fillLines;
  std::string fill;
};

class PreviewColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PreviewColour, FillsTakeTheColourOfTheLastColourRecord) {
  const Picture picture = Draw("0 0 10 0\n", GetParam().fillLines);
  ASSERT_EQ(picture.error, "");
  EXPECT_EQ(AttributeAfter(picture.svg, "<polygon class=\"fill\"", "fill"), GetParam().fill);
}

// Red is the lowest byte of the packed value, blue the highest.
INSTANTIATE_TEST_SUITE_P(PackedValues, PreviewColour,
                         ::testing::Values(ColourCase{"lc10 255\nsl 0 0 1 0 0 1\n", "#FF0000"},
                                           ColourCase{"lc10 65280\nsl 0 0 1 0 0 1\n", "#00FF00"},
                                           ColourCase{"lc10 16711680\nsl 0 0 1 0 0 1\n", "#0000FF"},
                                           ColourCase{"lc10 1193046\nsl 0 0 1 0 0 1\n", "#563412"},
                                           ColourCase{"sl 0 0 1 0 0 1\n", "#808080"},
                                           ColourCase{"lc10 20000000\nsl 0 0 1 0 0 1\n", "#808080"},
                                           ColourCase{"sl 0 0 1 0 0 1\nlc10 255\n", "#808080"}));

// A point higher up in the drawing lies higher up in the picture, which
// counts y downwards.
TEST(PreviewPicture, TurnsTheYAxisDownwards) {
  const Picture picture = Draw("0 0 10 0\n0 0 0 10\n", "sl 0 0 10 0 0 10\n");
  const std::vector<double> points =
      NumbersIn(AttributeAfter(picture.svg, "<polygon class=\"fill\"", "points"));
  ASSERT_EQ(points.size(), 6U);
  EXPECT_EQ(points[1], 0.0);
  EXPECT_EQ(points[3], 0.0);
  EXPECT_EQ(points[4], 0.0);
  EXPECT_EQ(points[5], -10.0);
  const std::vector<double> line = NumbersIn(
      AttributeAfter(picture.svg, "<line class=\"input\" x1=\"0\" y1=\"0\" x2=\"0\"", "y2"));
  ASSERT_EQ(line.size(), 1U);
  EXPECT_LT(line[0], 0.0);
}

struct ViewCase {
  std::string figure;
  std::string viewBox;
  std::string width;
  std::string height;
};

class PreviewView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PreviewView, FitsTheFigureWithAMargin) {
  // A fill far away does not widen the view.
  const Picture picture = Draw(GetParam().figure, "sl 5000 5000 5001 5000 5000 5001\n");
  const std::vector<double> view = NumbersIn(AttributeAfter(picture.svg, "<svg", "viewBox"));
  const std::vector<double> expected = NumbersIn(GetParam().viewBox);
  ASSERT_EQ(view.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(view[i], expected[i], 1e-12) << i;
  EXPECT_EQ(AttributeAfter(picture.svg, "<svg", "width"), GetParam().width);
  EXPECT_EQ(AttributeAfter(picture.svg, "<svg", "height"), GetParam().height);
}

// Rectangle 0..100 by 0..60: margin 5, so x -5..105 and drawing y -5..65,
// which is picture y -65..5; 800 px across, 800 * 70 / 110 = 509.09 down.
// Circle of radius 20 at (50, 30): its box 30..70 by 10..50, margin 2.
// The quarter arc from 0 to 90 degrees of radius 10 spans 0..10 both ways
// (not its circle's box); 5 % is below 1, so the margin is 1.
// The arc from 45 to 135 degrees tops at (0, 10) and ends at y = 7.07.
// The ellipse of radius 10 flattened by half spans 10 along its tilt and
// 5 across it; turned by 45 degrees, sqrt(100 cos^2 45 + 25 sin^2 45) =
// 7.9057 each way. Its quarter from 0 to 90 degrees runs from (7.07, 7.07)
// to (-3.54, 3.54) over its top at y = 7.9057, and nowhere further left or
// right than its ends.
INSTANTIATE_TEST_SUITE_P(
    Figures, PreviewView,
    ::testing::Values(ViewCase{kRectangleWithHole, "-5 -65 110 70", "800", "509"},
                      ViewCase{"ci 50 30 20\n", "28 -52 44 44", "800", "800"},
                      ViewCase{"ci 0 0 10 0 90 1 0\n", "-1 -11 12 12", "800", "800"},
                      ViewCase{"ci 0 0 10 30 120 1 15\n",
                               "-8.071067811865476 -11 16.14213562373095 "
                               "4.9289321881345245",
                               "800", "244"},
                      ViewCase{"", "-1 -1 2 2", "800", "800"},
                      ViewCase{"ci 0 0 10 0 360 0.5 0\n", "-11 -6 22 12", "800", "436"},
                      ViewCase{"ci 0 0 10 0 180 0.5 90\n", "-6 -11 7 22", "255", "800"},
                      ViewCase{"ci 0 0 10 0 360 0.5 45\n",
                               "-8.905694150420948 -8.905694150420948 17.811388300841896 "
                               "17.811388300841896",
                               "800", "800"},
                      ViewCase{"ci 0 0 10 0 90 0.5 45\n",
                               "-4.535533905932738 -8.905694150420948 12.606601717798213 "
                               "6.370160244488211",
                               "800", "404"}));

// The quarter from 0 to 90 degrees around the origin, radius 10: code 5
// closes the chord, code -1 runs from the end to the tangents' apex (10, 10)
// and back. Counter-clockwise in the drawing is sweep flag 0 in the picture.
TEST(PreviewPicture, ArcPiecesFollowTheirFillCode) {
  const Picture segment = Draw("", "sc 0 0 10 1 0 0 1.5707963267948966 5\n");
  const std::string d = AttributeAfter(segment.svg, "<path class=\"fill\"", "d");
  EXPECT_EQ(d.rfind("M10,0 A10,10 0 0,0 ", 0), 0U) << d;
  EXPECT_EQ(CountOf(d, "L"), 0U) << d;
  EXPECT_EQ(d.back(), 'Z');

  const Picture tangents = Draw("", "sc 0 0 10 1 0 0 1.5707963267948966 -1\n");
  const std::string t = AttributeAfter(tangents.svg, "<path class=\"fill\"", "d");
  const std::size_t apex = t.find(" L");
  ASSERT_NE(apex, std::string::npos) << t;
  const std::vector<double> apexPoint = NumbersIn(t.substr(apex + 2));
  ASSERT_EQ(apexPoint.size(), 2U);
  EXPECT_NEAR(apexPoint[0], 10.0, 1e-9);
  EXPECT_NEAR(apexPoint[1], -10.0, 1e-9);
  EXPECT_EQ(t.back(), 'Z');
}

// What a path of ArcSegments draws, read back in drawing coordinates.
struct DrawnArc {
  Vec2 start;
  Vec2 middle;
  Vec2 end;
  double radiusX = 0.0;
  double radiusY = 0.0;
  double tiltDegrees = 0.0;
  std::optional<Vec2> apex;
};

// "Mx,y A rx,ry rot 0,flag x,y A rx,ry rot 0,flag x,y [Lx,y] Z", the
// picture's y turned back up and its rotation back to counter-clockwise.
std::optional<DrawnArc> ReadDrawnArc(const std::string& d) {
  const std::vector<double> n = NumbersIn(d);
  if (n.size() != 16 && n.size() != 18) return std::nullopt;
  // Both halves alike, short, and counter-clockwise in the drawing.
  for (const std::size_t half : {2U, 9U}) {
    if (n[half] != n[2] || n[half + 1] != n[3] || n[half + 2] != n[4] || n[half + 3] != 0.0 ||
        n[half + 4] != 0.0) {
      return std::nullopt;
    }
  }
  DrawnArc arc{{n[0], -n[1]}, {n[7], -n[8]}, {n[14], -n[15]}, n[2], n[3], -n[4], std::nullopt};
  if (n.size() == 18) arc.apex = Vec2{n[16], -n[17]};
  return arc;
}

struct EllipseCase {
  std::string figureLine;  // drawn as the figure's stroke, or
  std::string fillLine;    // as the fill of an "sc" record
  DrawnArc expected;
};

void PrintTo(const EllipseCase& c, std::ostream* os) {
  *os << (c.figureLine.empty() ? c.fillLine : c.figureLine);
}

class PreviewEllipse : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(PreviewEllipse, IsDrawnThroughItsPointsOnTheFlattenedTurnedCircle) {
  const EllipseCase& c = GetParam();
  const Picture picture = Draw(c.figureLine, c.fillLine);
  ASSERT_EQ(picture.error, "");
  const std::string path = c.fillLine.empty() ? "<path class=\"input\"" : "<path class=\"fill\"";
  EXPECT_EQ(CountOf(picture.svg, path), 1U);
  const std::string d = AttributeAfter(picture.svg, path, "d");
  const std::optional<DrawnArc> drawn = ReadDrawnArc(d);
  ASSERT_TRUE(drawn.has_value()) << d;
  const DrawnArc& e = c.expected;
  for (const auto& [got, want] :
       {std::pair{drawn->start, e.start}, std::pair{drawn->middle, e.middle},
        std::pair{drawn->end, e.end}}) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << d;
    EXPECT_NEAR(got.y, want.y, 1e-9) << d;
  }
  EXPECT_NEAR(drawn->radiusX, e.radiusX, 1e-12) << d;
  EXPECT_NEAR(drawn->radiusY, e.radiusY, 1e-12) << d;
  EXPECT_NEAR(drawn->tiltDegrees, e.tiltDegrees, 1e-9) << d;
  ASSERT_EQ(drawn->apex.has_value(), e.apex.has_value()) << d;
  if (e.apex) {
    EXPECT_NEAR(drawn->apex->x, e.apex->x, 1e-9) << d;
    EXPECT_NEAR(drawn->apex->y, e.apex->y, 1e-9) << d;
  }
}

// The point at angle a of "ci cx cy r start end k t" (an ellipse when k is
// not 1) lies at (cx, cy) + r (cos a cos t - k sin a sin t, cos a sin t +
// k sin a cos t): the angles are taken on the circle before it is
// flattened, and the tilt turns the ellipse, not the angles. A ratio whose
// number is 1 is a circle arc, whose tilt is added to both angles. An "sc"
// record gives its tilt, start and sweep in radians, the start without the
// tilt; code -1 fills up to where the end tangents meet, at the centre plus
// (middle - centre) / cos(sweep / 2).
INSTANTIATE_TEST_SUITE_P(
    Records, PreviewEllipse,
    ::testing::Values(
        EllipseCase{"ci 0 0 10 0 90 0.5 0",
                    "",
                    {{10, 0}, {7.0710678118654755, 3.5355339059327373}, {0, 5}, 10, 5, 0, {}}},
        EllipseCase{"ci 0 0 10 0 180 0.5 90", "", {{0, 10}, {-5, 0}, {0, -10}, 10, 5, 90, {}}},
        // A ratio above 1 makes the second axis the longer one.
        EllipseCase{"ci 1 2 10 90 180 2 0",
                    "",
                    {{1, 22}, {-6.071067811865475, 16.14213562373095}, {-9, 2}, 10, 20, 0, {}}},
        // From 270 on through 0 to 90.
        EllipseCase{"ci 0 0 10 270 90 0.5 0", "", {{0, -5}, {10, 0}, {0, 5}, 10, 5, 0, {}}},
        EllipseCase{"ci 0 0 10 0 360 0.5 30",
                    "",
                    {{8.660254037844387, 5},
                     {-8.660254037844387, -5},
                     {8.660254037844387, 5},
                     10,
                     5,
                     30,
                     {}}},
        EllipseCase{"ci 0 0 10 0 90 1.0 90",
                    "",
                    {{0, 10}, {-7.071067811865475, 7.0710678118654755}, {-10, 0}, 10, 10, 0, {}}},
        EllipseCase{"ci 0 0 10 0 60 1.000000 30",
                    "",
                    {{8.660254037844387, 5}, {5, 8.660254037844387}, {0, 10}, 10, 10, 0, {}}},
        EllipseCase{
            "",
            "sc 0 0 10 0.5 1.5707963267948966 0 1.5707963267948966 -1",
            {{0, 10}, {-3.535533905932737, 7.0710678118654755}, {-5, 0}, 10, 5, 90, Vec2{-5, 10}}},
        EllipseCase{"",
                    "sc 3 4 10 0.5 0.5235987755982988 1.5707963267948966 1.5707963267948966 5",
                    {{0.5, 8.330127018922195},
                     {-4.891491309924314, 3.526328272546236},
                     {-5.660254037844387, -1},
                     10,
                     5,
                     30,
                     {}}}));

class PreviewUnusableRatio : public ::testing::TestWithParam<std::string> {};

TEST_P(PreviewUnusableRatio, DrawsNothingAndIsNoError) {
  const Picture picture = Draw("0 0 1 0\n" + GetParam() + "\n", "");
  EXPECT_EQ(picture.error, "");
  EXPECT_EQ(CountOf(picture.svg, "<path class=\"input\""), 0U);
  EXPECT_EQ(CountOf(picture.svg, "<line class=\"input\""), 1U);
}

// 0 and below, infinite, no number, or no ratio at all: the fill command
// reads no curve from these, so the picture shows none.
INSTANTIATE_TEST_SUITE_P(Lines, PreviewUnusableRatio,
                         ::testing::Values("ci 0 0 10 0 90 0 0", "ci 0 0 10 0 90 -0.5 0",
                                           "ci 0 0 10 0 90 1e999 0", "ci 0 0 10 0 90 -1e999 30",
                                           "ci 0 0 10 0 90 x 0", "ci 0 0 10 0 90 nan 0",
                                           "ci 0 0 10 0 90"));

TEST(PreviewPicture, EdgesOutlineEveryTriangle) {
  const std::string fills = "lc10 255\nsl 0 0 1 0 0 1\nsl 1 0 1 1 0 1\nsc 0 0 1 1 0 0 1 5\n";
  const Picture plain = Draw("0 0 1 0\n", fills);
  const Picture edges = Draw("0 0 1 0\n", fills, true);
  EXPECT_EQ(CountOf(plain.svg, "class=\"edge\""), 0U);
  EXPECT_EQ(CountOf(edges.svg, "<path class=\"edge\""), 2U);
  EXPECT_EQ(CountOf(edges.svg, "<polygon class=\"fill\""), 2U);
  EXPECT_EQ(CountOf(edges.svg, "<path class=\"fill\""), 1U);
  EXPECT_EQ(XmlProblem(edges.svg), "");
}

// Smoothing leaves light seams between pieces that share a side; the fill
// group is drawn unsmoothed instead of being grown by a stroke, and the
// triangle outlines and the figure stay smoothed on top of it.
TEST(PreviewPicture, FillsAreDrawnWithoutSeamsAndUnderTheOutlines) {
  const std::string fills = "sl 0 0 1 0 0 1\nsl 1 0 1 1 0 1\nsc 0 0 1 1 0 0 1 5\n";
  const Picture picture = Draw("0 0 1 0\n", fills, true);
  const std::size_t group = picture.svg.find("<g id=\"fills\"");
  ASSERT_NE(group, std::string::npos);
  EXPECT_EQ(picture.svg.substr(group, picture.svg.find('>', group) - group + 1),
            "<g id=\"fills\" shape-rendering=\"crispEdges\">");
  EXPECT_EQ(CountOf(picture.svg, "shape-rendering="), 1U);
  const std::size_t edges = picture.svg.find("<g id=\"edges\"");
  const std::size_t figure = picture.svg.find("<g id=\"figure\"");
  EXPECT_LT(group, edges);
  EXPECT_LT(edges, figure);
  EXPECT_EQ(CountOf(picture.svg.substr(group, edges - group), "stroke"), 0U);
}

// --- The command, run in memory on a folder. ---

struct CommandResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

CommandResult RunCommand(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CommandResult result;
  result.exitStatus = RunPreview(arguments, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

class PreviewCommand : public ::testing::Test {
 protected:
  test::TempDir folder;
  std::string Folder() const { return folder.Path().string(); }
};

TEST_F(PreviewCommand, WritesThePictureIntoTheFolder) {
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  WriteBytes(folder / "jwc_temp.txt", "lc10 255\r\nsl 0 0 100 0 30 30\r\n");
  const CommandResult result = RunCommand({Folder()});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "Preview: " + (folder / "preview.svg").string() + "\n");
  EXPECT_EQ(XmlProblem(ReadBytes(folder / "preview.svg")), "");
}

TEST_F(PreviewCommand, OutputOptionNamesTheFile) {
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  WriteBytes(folder / "jwc_temp.txt", "");
  const std::string target = (folder / "other.svg").string();
  const CommandResult result = RunCommand({"--output", target, "--edges", Folder()});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "Preview: " + target + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "preview.svg"));
  EXPECT_EQ(XmlProblem(ReadBytes(folder / "other.svg")), "");
}

class PreviewMalformedFillLine : public PreviewCommand,
                                 public ::testing::WithParamInterface<std::string> {};

// The bad line comes third, after a colour and a good triangle.
TEST_P(PreviewMalformedFillLine, IsReportedWithItsNumberAndNoPictureIsWritten) {
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  WriteBytes(folder / "jwc_temp.txt", "lc10 255\r\nsl 0 0 1 0 0 1\r\n" + GetParam() + "\r\n");
  const CommandResult result = RunCommand({Folder()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  const std::string where = (folder / "jwc_temp.txt").string() + " line 3: ";
  EXPECT_EQ(result.err.rfind("kanvo4-preview: " + where, 0), 0U) << result.err;
  EXPECT_EQ(CountOf(result.err, "\n"), 1U);
  // Control characters are shown as '?' to keep the message on one line.
  std::string shown = GetParam();
  for (char& c : shown) c = c == '\t' ? '?' : c;
  EXPECT_TRUE(result.err.ends_with(": " + shown + "\n")) << result.err;
  EXPECT_EQ(test::FileNames(folder.Path()), (std::vector<std::string>{"jwc_temp.txt", "temp.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PreviewMalformedFillLine,
    ::testing::Values("sl 1 2 3", "sl 1 2 3 4 5 6 7", "sl 1 2 3 4 5 x", "sl 1 2 3 4 5 6abc",
                      "sl 1 2 3 4 5 1e999", "sl 1 2 3 4 5 nan", "sl 1 2 3 4 5 inf",
                      "sl 1 2 3 4 5 +6", "sc 0 0 1 1 0 0 1.5", "sc 0 0 1 1 0 0 1.5 5.0",
                      "sc 0 0 1 1 0 0 1.5 2", "sc 0 0 1 1 0 0 1.5 5 5", "sc 0 0 1 1 0 0 3.2 -1",
                      "lc10", "lc10 red", "lc10 -5", "lc10 16777216", "lc10 255 0",
                      "SL 1 2 3 4 5 6", "sl\t1 2 3 4 5 6", "xx"));

TEST_F(PreviewCommand, EmptyLinesAreSkipped) {
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  WriteBytes(folder / "jwc_temp.txt", "\r\nlc10 255\r\n   \r\nsl 0 0 1 0 0 1\r\n");
  EXPECT_EQ(RunCommand({Folder()}).exitStatus, 0);
}

TEST_F(PreviewCommand, ANumberOutOfRangeInTheFigureIsAnErrorOfItsLine) {
  WriteBytes(folder / "temp.txt", "0 0 1 0\r\nignored line\r\n0 0 1e999 0\r\n");
  WriteBytes(folder / "jwc_temp.txt", "");
  const CommandResult result = RunCommand({Folder()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find((folder / "temp.txt").string() + " line 3: "), std::string::npos)
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "preview.svg"));
}

struct MissingCase {
  std::string present;
  std::string missing;
};

class PreviewMissingFile : public PreviewCommand,
                           public ::testing::WithParamInterface<MissingCase> {};

TEST_P(PreviewMissingFile, IsNamedInTheMessage) {
  WriteBytes(folder / GetParam().present, "0 0 1 0\r\n");
  const CommandResult result = RunCommand({Folder()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err,
            "kanvo4-preview: cannot read " + (folder / GetParam().missing).string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "preview.svg"));
}

INSTANTIATE_TEST_SUITE_P(Files, PreviewMissingFile,
                         ::testing::Values(MissingCase{"jwc_temp.txt", "temp.txt"},
                                           MissingCase{"temp.txt", "jwc_temp.txt"}));

class PreviewBadArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PreviewBadArguments, AreRefusedWithOneLine) {
  const CommandResult result = RunCommand(GetParam());
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("kanvo4-preview: ", 0), 0U);
  EXPECT_EQ(CountOf(result.err, "\n"), 1U);
}

INSTANTIATE_TEST_SUITE_P(Lists, PreviewBadArguments,
                         ::testing::Values(std::vector<std::string>{"--output"},
                                           std::vector<std::string>{"--colour"},
                                           std::vector<std::string>{"a", "b"},
                                           std::vector<std::string>{""}));

TEST(PreviewUsage, HelpShowsTheUsageAndTouchesNothing) {
  const CommandResult result = RunCommand({"--help", "no-such-folder"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out.rfind("Usage: kanvo4-preview [--edges] [--output FILE] [FOLDER]\n", 0), 0U);
  EXPECT_EQ(result.err, "");
}

#ifdef KANVO4_PREVIEW_PROGRAM

// Runs the preview program in `folder`; standard input is closed.
test::ProgramResult RunPreviewProgram(const std::filesystem::path& folder,
                                      const std::vector<std::string>& arguments) {
  test::TempDir streams;
  const std::string outFile = (streams / "out").string();
  const std::string errFile = (streams / "err").string();
  std::vector<std::string> argv = {KANVO4_PREVIEW_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::close(0) != 0 ||
        ::chdir(folder.c_str()) != 0) {
      ::_exit(127);
    }
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  test::ProgramResult result;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  }
  result.standardOutput = ReadBytes(outFile);
  result.standardError = ReadBytes(errFile);
  return result;
}

std::size_t RecordCount(const std::string& fillFile, const std::string& name) {
  return CountOf("\n" + fillFile, "\n" + name + " ");
}

class PreviewProgram : public ::testing::Test {
 protected:
  test::TempDir folder;
};

// The fill command cuts the rectangle around the hole into triangles and
// completes the fill up to the circle with one tangent piece per quarter.
TEST_F(PreviewProgram, DrawsTheFillOfARectangleWithARoundHole) {
  WriteBytes(folder / "Iro.txt", test::ColourFile(255, 0));
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  ASSERT_EQ(test::RunKanvo4(folder.Path(), {}).exitStatus, 0);
  const std::string fillFile = ReadBytes(folder / "jwc_temp.txt");
  const std::size_t triangles = RecordCount(fillFile, "sl");
  EXPECT_GT(triangles, 0U);
  EXPECT_EQ(RecordCount(fillFile, "sc"), 4U);

  for (const bool edges : {false, true}) {
    const auto result = RunPreviewProgram(
        folder.Path(), edges ? std::vector<std::string>{"--edges"} : std::vector<std::string>{});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.standardOutput, "Preview: preview.svg\n");
    const std::string svg = ReadBytes(folder / "preview.svg");
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_EQ(CountOf(svg, "<polygon class=\"fill\""), triangles);
    EXPECT_EQ(CountOf(svg, "<path class=\"fill\""), 4U);
    EXPECT_EQ(CountOf(svg, "fill=\"#FF0000\""), triangles + 4);
    EXPECT_EQ(CountOf(svg, "<path class=\"edge\""), edges ? triangles : 0U);
    EXPECT_EQ(AttributeAfter(svg, "<svg", "viewBox"), "-5 -65 110 70");
  }
}

// The fill command's records of an elliptic hole, turned by 30 degrees:
// every "sc" record is drawn, and the ellipse itself as one stroke.
TEST_F(PreviewProgram, DrawsTheFillOfARectangleWithATurnedEllipticHole) {
  WriteBytes(folder / "Iro.txt", test::ColourFile(255, 0));
  WriteBytes(folder / "temp.txt",
             "0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\n"
             "ci 50 30 20 0 360 0.5 30\r\n");
  ASSERT_EQ(test::RunKanvo4(folder.Path(), {}).exitStatus, 0);
  const std::string fillFile = ReadBytes(folder / "jwc_temp.txt");
  const std::size_t triangles = RecordCount(fillFile, "sl");
  const std::size_t pieces = RecordCount(fillFile, "sc");
  EXPECT_GT(triangles, 0U);
  EXPECT_GT(pieces, 0U);
  const auto result = RunPreviewProgram(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  const std::string svg = ReadBytes(folder / "preview.svg");
  EXPECT_EQ(XmlProblem(svg), "");
  EXPECT_EQ(CountOf(svg, "<polygon class=\"fill\""), triangles);
  EXPECT_EQ(CountOf(svg, "<path class=\"fill\""), pieces);
  EXPECT_EQ(CountOf(svg, "<path class=\"input\""), 1U);
  EXPECT_EQ(AttributeAfter(svg, "<svg", "viewBox"), "-5 -65 110 70");
}

TEST_F(PreviewProgram, AMalformedLineFailsWithoutAPicture) {
  WriteBytes(folder / "temp.txt", kRectangleWithHole);
  WriteBytes(folder / "jwc_temp.txt", "lc10 255\r\nsl 0 0 1 0 0 1\r\nsl 1 2 3\r\n");
  const auto result = RunPreviewProgram(folder.Path(), {});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(result.standardError,
            "kanvo4-preview: jwc_temp.txt line 3: \"sl\" needs 6 numbers: sl 1 2 3\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "preview.svg"));
}

#endif

}  // namespace
}  // namespace kanvo4::preview
