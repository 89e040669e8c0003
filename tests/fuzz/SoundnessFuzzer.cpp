// Turns each input into a small figure, fills it with a whole job, in-process
// in a private folder, and judges the fill with the fill checker: an area
// left open, fill outside the figure's areas or fill covering a spot twice
// is a finding, like a crash. A figure refused for its size is none.
// With KANVO4_SOUNDNESS_OUT naming a folder, each input's temp.txt,
// jwc_temp.txt and argument are left there, for the program and
// kanvo4-preview to replay.
//
// Input layout (a missing byte reads as 0):
//   byte 0   low four bits n: "/Wn" for n from 1 to 8, no argument otherwise;
//            bit 4: coordinates on a grid of 0.5 units, else of 1 unit
//   then at most 12 elements, each an op byte and its parameter bytes. Bit 7
//   of the op byte moves the element off the grid: one more byte seeds
//   full-precision offsets below half a unit. Points (x y) take a byte each,
//   a grid value from 0 to 20; r is a radius from 0.5 to 8, a an angle in
//   steps of 15 degrees, i picks an earlier end or line (a point when there
//   is none), g % 8 a gap from kGaps, its bit 3 the side of the line, or its
//   bits 3 to 5 the direction from the end.
//     op % 11   parameters      element
//     0         x y x y         line
//     1         x y r           circle
//     2         x y r a a t     arc from a to a, tilted by t / 4 % 12 * 30 degrees
//                               when t % 4 == 0
//     3         k, k + 3 points closed polygon of 3 to 6 corners (may cross)
//     4         x y s           square of side 1 to 8 (0.5 grid) or 2 to 16
//     5         x y s f         two squares touching at their corner (x y)
//     6         x y r a w f     D shape: an arc of w (up to half a turn) and its chord
//     7         i x y           line from an earlier end (lines meeting at ends)
//     8         i i             line joining two earlier ends
//     9         i t g x y       line from near (or at) a point inside an earlier line
//     10        i g x y         line from near (or at) an earlier end
//   Bit 6 of the op byte makes a circle, arc or D shape elliptic: the
//   circle flattened by a ratio across a tilt, "x y r k t" a whole ellipse
//   (0 to 360), "x y r a a t k" an elliptic arc, "x y r a w f k t" a half
//   ellipse or less on its chord. k % 16 picks a ratio from kRatios (below
//   and above 1, down to 0.0001, "1.0" and "1.000000" as circles, a random
//   one off the grid), t a tilt in steps of 15 degrees (any off the grid).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunMode.h"
#include "io/RunEnvironment.h"
#include "io/Workspace.h"
#include "platform/Platform.h"
#include "fuzz/OpenFigureMessage.h"
#include "support/CheckerGeometry.h"
#include "support/CorpusRandom.h"
#include "support/CorpusText.h"
#include "support/Files.h"
#include "support/FillChecker.h"

namespace {

namespace fs = std::filesystem;
using kanvo4::test::CorpusRandom;
using kanvo4::test::CorpusText;
using kanvo4::test::Point;
using kanvo4::test::Segment;

constexpr std::size_t kMostElements = 12;
constexpr int kKinds = 11;
// Fewer samples than the corpus test's: enough to see a missing triangle
// in a figure of a dozen elements, quick enough for thousands of runs.
constexpr std::size_t kSamples = 30000;
// Near-touches on both sides of the distance within which the program joins
// ends (0.0001), that distance itself (undecided: the checker draws both
// ways), and 0 for an exact touch (see tests/support/JoinRule.h).
constexpr std::array<double, 8> kGaps{0.0, 0.0, 1e-5, 3e-5, 7e-5, 3e-4, 1.5e-4, 1e-4};
// Axis ratios of ellipses as written: text whose number is 1 is a circle.
constexpr std::array<const char*, 15> kRatios{"0.5", "0.25", "2",    "1.5",      "0.75",
                                              "0.1", "3",    "0.01", "0.0001",   "10",
                                              "1.0", "0.9",  "1.1",  "1.000000", "0.333333"};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kanvo4_soundness_fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  unsigned Take() { return at_ < size_ ? data_[at_++] : 0U; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

Point OnCircle(const Point& centre, double radius, double degrees) {
  const double radians = degrees * (std::numbers::pi / 180.0);
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// A circle (ratio 1) has its angles turned by the tilt; an ellipse is
// flattened across the tilt and turned by it.
Point OnEllipse(const Point& centre, double radius, double ratio, double tilt, double degrees) {
  if (ratio == 1.0) return OnCircle(centre, radius, degrees + tilt);
  const Point flat = OnCircle({0.0, 0.0}, radius, degrees);
  const double v = flat.y * ratio;
  const double turn = tilt * (std::numbers::pi / 180.0);
  return {centre.x + flat.x * std::cos(turn) - v * std::sin(turn),
          centre.y + flat.x * std::sin(turn) + v * std::cos(turn)};
}

// The figure being built: its text, and the ends and lines later elements
// may start from.
class FigureBuilder {
 public:
  explicit FigureBuilder(Bytes& bytes) : bytes_(bytes) {
    const unsigned head = bytes_.Take();
    const unsigned factor = head & 15U;
    if (factor >= 1 && factor <= 8) argument = "/W" + std::to_string(factor);
    step_ = (head & 16U) != 0 ? 0.5 : 1.0;
    text_.exact = true;
  }

  void AddElement(std::size_t index) {
    const unsigned op = bytes_.Take();
    offGrid_ = (op & 128U) != 0;
    const bool elliptic = (op & 64U) != 0;
    if (offGrid_) random_ = CorpusRandom((std::uint64_t{bytes_.Take()} << 8U) | index);
    switch (op % kKinds) {
      case 0:
        Line(GridPoint());
        break;
      case 1:
        if (elliptic) {
          Ellipse();
        } else {
          Circle();
        }
        break;
      case 2:
        Arc(elliptic);
        break;
      case 3:
        Polygon();
        break;
      case 4:
        Square();
        break;
      case 5:
        CornerSquares();
        break;
      case 6:
        DShape(elliptic);
        break;
      case 7:
        Line(Anchor());
        break;
      case 8: {
        const Point from = Anchor();
        Line(from, Anchor());
        break;
      }
      case 9:
        NearLine();
        break;
      default:
        NearEnd();
        break;
    }
  }

  std::string Text() const { return text_.Text(); }
  std::string argument;

 private:
  double Coordinate() {
    const auto cells = static_cast<unsigned>(20.0 / step_) + 1U;
    return (bytes_.Take() % cells) * step_;
  }
  double Offset() { return offGrid_ ? random_.Uniform(-0.5, 0.5) : 0.0; }
  Point GridPoint() {
    const double x = Coordinate();
    const double y = Coordinate();
    return {x + Offset(), y + Offset()};
  }
  double Radius() { return (bytes_.Take() % 16U + 1U) * 0.5 + Offset() / 4.0; }
  double Angle() { return (bytes_.Take() % 24U) * 15.0; }
  double Side() { return (bytes_.Take() % 8U + 1U) * 2.0 * step_; }

  Point Anchor() {
    if (anchors_.empty()) return GridPoint();
    return anchors_[bytes_.Take() % anchors_.size()];
  }

  void Line(const Point& a, const Point& b) {
    text_.Line(a, b);
    anchors_.push_back(a);
    anchors_.push_back(b);
    lines_.push_back({a, b});
  }

  // From `from` to a point of the grid.
  void Line(const Point& from) { Line(from, GridPoint()); }

  void Polyline(const std::vector<Point>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      Line(corners[i], corners[(i + 1) % corners.size()]);
    }
  }

  // Its pieces end at every quarter at any "/Wn".
  void Circle() {
    const Point centre = GridPoint();
    const double radius = Radius();
    text_.Circle(centre, radius);
    for (int quarter = 0; quarter < 4; ++quarter) {
      anchors_.push_back(OnCircle(centre, radius, 90.0 * quarter));
    }
  }

  void Arc(bool elliptic) {
    const Point centre = GridPoint();
    const double radius = Radius();
    const double start = Angle();
    const double end = Angle();
    const unsigned tiltByte = bytes_.Take();
    const double tilt = tiltByte % 4U == 0 ? (tiltByte / 4U % 12U) * 30.0 : 0.0;
    if (elliptic) {
      const Flattening flat = Ratio(tilt);
      text_.ArcLine(centre, radius, start, end, flat.text, tilt);
      anchors_.push_back(flat.At(centre, radius, start));
      anchors_.push_back(flat.At(centre, radius, end));
      return;
    }
    text_.Arc(centre, radius, start, end, tilt);
    anchors_.push_back(OnCircle(centre, radius, start + tilt));
    anchors_.push_back(OnCircle(centre, radius, end + tilt));
  }

  // A ratio as written, and the tilt it goes with.
  struct Flattening {
    std::string text;
    double ratio = 1.0;
    double tilt = 0.0;

    // The point at `degrees` as the curve is drawn: a circle turns its
    // angles by the tilt.
    Point At(const Point& centre, double radius, double degrees) const {
      return OnEllipse(centre, radius, ratio, tilt, degrees);
    }
  };

  Flattening Ratio(double tilt) {
    const unsigned pick = bytes_.Take() % 16U;
    Flattening flat;
    flat.tilt = tilt;
    if (pick < kRatios.size()) {
      flat.text = kRatios[pick];
    } else {
      flat.text = offGrid_ ? text_.Format(random_.Uniform(0.05, 4.0)) : "0.2";
    }
    kanvo4::test::ParseNumber(flat.text, flat.ratio);
    return flat;
  }

  double Tilt() { return offGrid_ ? random_.Uniform(0.0, 360.0) : (bytes_.Take() % 24U) * 15.0; }

  // A whole ellipse; its axis ends are anchors.
  void Ellipse() {
    const Point centre = GridPoint();
    const double radius = Radius();
    Flattening flat = Ratio(0.0);
    flat.tilt = Tilt();
    text_.ArcLine(centre, radius, 0.0, 360.0, flat.text, flat.tilt);
    for (int quarter = 0; quarter < 4; ++quarter) {
      anchors_.push_back(flat.At(centre, radius, 90.0 * quarter));
    }
  }

  void Polygon() {
    const unsigned corners = bytes_.Take() % 4U + 3U;
    std::vector<Point> points;
    for (unsigned i = 0; i < corners; ++i) points.push_back(GridPoint());
    Polyline(points);
  }

  std::vector<Point> SquareAt(const Point& corner, double dx, double dy) const {
    return {corner,
            {corner.x + dx, corner.y},
            {corner.x + dx, corner.y + dy},
            {corner.x, corner.y + dy}};
  }

  void Square() {
    const Point corner = GridPoint();
    const double side = Side();
    Polyline(SquareAt(corner, side, side));
  }

  // Touching at one point only, either diagonal.
  void CornerSquares() {
    const Point corner = GridPoint();
    const double side = Side();
    const double turn = bytes_.Take() % 2U == 0 ? 1.0 : -1.0;
    Polyline(SquareAt(corner, side, turn * side));
    Polyline(SquareAt(corner, -side, -turn * side));
  }

  // The chord drawn either way round, from the arc's ends as computed here.
  void DShape(bool elliptic) {
    const Point centre = GridPoint();
    const double radius = Radius();
    const double start = Angle();
    const double sweep = (bytes_.Take() % 12U + 1U) * 15.0;
    const bool reversed = bytes_.Take() % 2U != 0;
    Flattening flat{"1", 1.0, 0.0};
    if (elliptic) {
      flat = Ratio(0.0);
      flat.tilt = Tilt();
    }
    text_.ArcLine(centre, radius, start, start + sweep, flat.text, flat.tilt);
    const Point a = flat.At(centre, radius, start);
    const Point b = flat.At(centre, radius, start + sweep);
    if (reversed) {
      Line(b, a);
    } else {
      Line(a, b);
    }
  }

  Point Gapped(const Point& p, double gap, double dx, double dy) const {
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) return p;
    return {p.x + gap * dx / length, p.y + gap * dy / length};
  }

  // A T-join, or an end stopping short of a line or overshooting it by the gap.
  void NearLine() {
    if (lines_.empty()) return Line(GridPoint());
    const Segment line = lines_[bytes_.Take() % lines_.size()];
    const double along = (bytes_.Take() % 3U + 1U) * 0.25;
    const unsigned gapByte = bytes_.Take();
    const double gap = kGaps[gapByte % kGaps.size()] * ((gapByte & 8U) != 0 ? -1.0 : 1.0);
    const Point on{line.a.x + along * (line.b.x - line.a.x),
                   line.a.y + along * (line.b.y - line.a.y)};
    Line(Gapped(on, gap, line.a.y - line.b.y, line.b.x - line.a.x));
  }

  // An end just off another, in one of eight directions.
  void NearEnd() {
    const Point end = Anchor();
    const unsigned gapByte = bytes_.Take();
    const double gap = kGaps[gapByte % kGaps.size()];
    Line(OnCircle(end, gap, (gapByte / 8U % 8U) * 45.0));
  }

  Bytes& bytes_;
  CorpusText text_;
  CorpusRandom random_{0};
  bool offGrid_ = false;
  double step_ = 1.0;
  std::vector<Point> anchors_;
  std::vector<Segment> lines_;
};

// Silent: no fill here ever shows the colour chooser.
class QuietPlatform : public kanvo4::Platform {
 public:
  void ShowError(std::string_view text) override { messages.emplace_back(text); }
  void ShowText(std::string_view) override {}
  std::optional<std::int32_t> ChooseColour(std::int32_t, kanvo4::ColourTableEntries&) override {
    Fail("colour chooser shown during a fill");
  }

  std::vector<std::string> messages;
};

bool IsRefusal(std::string_view message) {
  return message.starts_with("temp.txt: ") && message.find("多すぎます") != std::string_view::npos;
}

// One private folder for the whole process, removed at normal exit.
const kanvo4::test::TempDir& Folder() {
  static const kanvo4::test::TempDir folder;
  return folder;
}

}  // namespace

// Made before the first input, so that input's allocations balance and
// libFuzzer does not run it twice looking for a leak.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kanvo4::test::WriteBytes(Folder() / kanvo4::COLOUR_FILE, kanvo4::test::ColourFile(255, 0));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  FigureBuilder builder(bytes);
  for (std::size_t i = 0; i < kMostElements && !bytes.Empty(); ++i) builder.AddElement(i);
  const std::string figure = builder.Text();

  const kanvo4::test::TempDir& folder = Folder();
  const fs::path fillPath = folder / kanvo4::OUTPUT_FILE;
  std::error_code ignored;
  fs::remove(fillPath, ignored);
  kanvo4::test::WriteBytes(folder / kanvo4::INPUT_FILE, figure);
  QuietPlatform platform;
  kanvo4::RunEnvironment environment{builder.argument, kanvo4::Workspace(folder.Path()), platform};
  const kanvo4::RunOutcome outcome = kanvo4::DispatchRunMode(environment);
  // Lines that enclose nothing fail the job with a message; the checker
  // then judges the colour record alone.
  const bool openFigure = platform.messages.size() == 1 && kanvo4::test::IsOpenFigure(platform.messages[0]);
  if (!outcome.succeeded && !openFigure) {
    if (platform.messages.size() == 1 && IsRefusal(platform.messages[0])) return 0;
    Fail("fill job failed: " + (platform.messages.empty() ? "" : platform.messages[0]));
  }
  if (outcome.succeeded && !platform.messages.empty()) {
    Fail("unexpected message: " + platform.messages[0]);
  }

  const std::string fill = kanvo4::test::ReadBytes(fillPath);
  if (const char* out = std::getenv("KANVO4_SOUNDNESS_OUT")) {
    fs::create_directories(out);
    kanvo4::test::WriteBytes(fs::path(out) / kanvo4::INPUT_FILE, figure);
    kanvo4::test::WriteBytes(fs::path(out) / kanvo4::OUTPUT_FILE, fill);
    kanvo4::test::WriteBytes(fs::path(out) / "argument", builder.argument + "\n");
  }
  const kanvo4::test::FillCheck check =
      kanvo4::test::CheckFill(figure, builder.argument, fill, kSamples);
  if (!check.Clean()) {
    Fail("fill not clean: " + check.Describe() + "\nargument: \"" + builder.argument +
         "\"\ntemp.txt:\n" + figure + "jwc_temp.txt:\n" + fill);
  }
  return 0;
}
