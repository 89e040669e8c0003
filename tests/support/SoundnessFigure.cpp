#include "support/SoundnessFigure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "support/CheckerGeometry.h"
#include "support/CorpusRandom.h"
#include "support/CorpusText.h"

namespace kanvo4::test {

namespace {

constexpr std::size_t kMostElements = 12;
constexpr int kKinds = 11;
// Near-touches on both sides of the distance within which the program joins
// ends (0.0001), that distance itself (undecided: the checker draws both
// ways), and 0 for an exact touch (see tests/support/JoinRule.h).
constexpr std::array<double, 8> kGaps{0.0, 0.0, 1e-5, 3e-5, 7e-5, 3e-4, 1.5e-4, 1e-4};
// Axis ratios of ellipses as written: text whose number is 1 is a circle.
constexpr std::array<const char*, 15> kRatios{"0.5", "0.25", "2",    "1.5",      "0.75",
                                              "0.1", "3",    "0.01", "0.0001",   "10",
                                              "1.0", "0.9",  "1.1",  "1.000000", "0.333333"};

// The low four bits of a head byte.
std::string ArgumentOf(unsigned head) {
  const unsigned factor = head & 15U;
  return factor >= 1 && factor <= 8 ? "/W" + std::to_string(factor) : std::string();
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
    argument = ArgumentOf(head);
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

// A number as a drawing holds it: an optional minus, at most seven digits
// before the point, any after it.
bool PlainDecimal(std::string_view token) {
  if (token.starts_with('-')) token.remove_prefix(1);
  const std::size_t point = std::min(token.find('.'), token.size());
  const std::string_view whole = token.substr(0, point);
  const std::string_view fraction = point < token.size() ? token.substr(point + 1) : "";
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return whole.size() <= 7 && whole.size() + fraction.size() > 0 && digits(whole) &&
         digits(fraction);
}

// One line of a figure as written, its tokens joined by single spaces, or
// nothing when it is no line ("x1 y1 x2 y2") or "ci" line of such numbers.
std::string FigureLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string_view> tokens;
  while (!line.empty()) {
    const std::size_t space = std::min(line.find(' '), line.size());
    if (space > 0) tokens.push_back(line.substr(0, space));
    line.remove_prefix(std::min(space + 1, line.size()));
  }
  const bool circle = !tokens.empty() && tokens[0] == "ci";
  const std::size_t numbers = tokens.size() - (circle ? 1 : 0);
  if (!(circle ? numbers == 3 || numbers == 7 : numbers == 4)) return {};
  if (!std::all_of(tokens.begin() + (circle ? 1 : 0), tokens.end(), PlainDecimal)) return {};
  std::string kept;
  for (const std::string_view token : tokens) {
    kept += kept.empty() ? "" : " ";
    kept += token;
  }
  return kept + "\r\n";
}

// The text after the argument byte, line by line.
std::string FigureAsWritten(std::span<const std::uint8_t> bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::string figure;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    figure += FigureLine(std::string_view(text).substr(at, end - at));
    at = end + 1;
  }
  return figure;
}

}  // namespace

SoundnessFigure DecodeSoundnessFigure(std::span<const std::uint8_t> data) {
  if (!data.empty() && data[0] == kFigureAsWritten) {
    SoundnessFigure figure;
    if (data.size() > 1) {
      figure.argument = ArgumentOf(data[1]);
      figure.text = FigureAsWritten(data.subspan(2));
    }
    return figure;
  }
  Bytes bytes(data.data(), data.size());
  FigureBuilder builder(bytes);
  for (std::size_t i = 0; i < kMostElements && !bytes.Empty(); ++i) builder.AddElement(i);
  return {builder.Text(), builder.argument};
}

}  // namespace kanvo4::test
