#include "support/TouchingFamilies.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "support/CorpusText.h"

namespace kanvo4::test {

namespace {

constexpr Point kRight{1.0, 0.0};
constexpr Point kUp{0.0, 1.0};

// The upright figure's coordinates placed: turned and scaled.
class Frame {
 public:
  explicit Frame(const Placement& placement)
      : about_(placement.about),
        scale_(placement.scale),
        degrees_(placement.degrees),
        cos_(std::cos(placement.degrees * (std::numbers::pi / 180.0))),
        sin_(std::sin(placement.degrees * (std::numbers::pi / 180.0))) {}

  Point At(const Point& upright) const {
    const Point d = Turned({(upright.x - about_.x) * scale_, (upright.y - about_.y) * scale_});
    return {about_.x + d.x, about_.y + d.y};
  }
  // A direction of the upright figure, turned.
  Point Turned(const Point& direction) const {
    return {direction.x * cos_ - direction.y * sin_, direction.x * sin_ + direction.y * cos_};
  }
  // From a placed point, `length` units of the upright figure along its
  // `direction` (a unit vector).
  Point Along(const Point& from, const Point& direction, double length) const {
    const Point d = Turned(direction);
    return {from.x + Length(length) * d.x, from.y + Length(length) * d.y};
  }
  double Length(double upright) const { return upright * scale_; }
  // An angle of the upright figure, in degrees.
  double Degrees(double upright) const { return upright + degrees_; }
  Point OnCircle(const Point& centre, double uprightRadius, double uprightDegrees) const {
    const double radians = Degrees(uprightDegrees) * (std::numbers::pi / 180.0);
    const double r = Length(uprightRadius);
    return {centre.x + r * std::cos(radians), centre.y + r * std::sin(radians)};
  }

 private:
  Point about_;
  double scale_;
  double degrees_;
  double cos_;
  double sin_;
};

CorpusText Exact() {
  CorpusText text;
  text.exact = true;
  return text;
}

// Three sides of a plate, from `a` round to `d`; the families draw the
// fourth, d to a, in their own ways.
void ThreeSides(CorpusText& text, const Point& a, const Point& b, const Point& c, const Point& d) {
  text.Line(a, b);
  text.Line(b, c);
  text.Line(c, d);
}

// A 16 by 16 plate with a round hole of radius 1.5 touching its left side
// at (0, 6); the leader runs from the corner (16, 0) to the hole's circle.
enum HoleAtSideVariant { kSideOnce, kSideTwiceLonger, kSideOverlapped, kSideSplitAtTouch };

std::string HoleAtSide(const Placement& placement, std::size_t variant, bool leader) {
  const Frame f(placement);
  const Point touch = f.At({0, 6});
  const Point low = f.Along(touch, kUp, -6);
  const Point high = f.Along(touch, kUp, 10);
  const Point lowRight = f.At({16, 0});
  CorpusText text = Exact();
  ThreeSides(text, low, lowRight, f.At({16, 16}), high);
  switch (variant) {
    case kSideOnce:
      text.Line(high, low);
      break;
    case kSideTwiceLonger:
      text.Line(high, low);
      text.Line(high, f.Along(touch, kUp, -10));
      break;
    case kSideOverlapped:
      text.Line(high, low);
      text.Line(f.Along(touch, kUp, -3), f.Along(touch, kUp, 4));
      break;
    default:
      text.Line(high, touch);
      text.Line(touch, low);
      break;
  }
  const Point centre = f.Along(touch, kRight, 1.5);
  text.Circle(centre, f.Length(1.5));
  if (leader) text.Line(lowRight, f.Along(centre, {0.6, -0.8}, 1.5));
  return text.Text();
}

const std::vector<const char*> kSideVariants{"side-once", "side-twice-longer", "side-overlapped",
                                             "side-split-at-touch"};

std::string HoleTangentToSide(const Placement& placement, std::size_t variant) {
  return HoleAtSide(placement, variant, false);
}

std::string HoleTangentToSideWithLeader(const Placement& placement, std::size_t variant) {
  return HoleAtSide(placement, variant, true);
}

// A circle of radius 3 inside one of radius 8, touching it at (4, 10);
// or circles of radius 4 and 3 touching each other there; alone or in a
// plate from (-8, 0) to (24, 20) that touches neither.
enum CirclesVariant { kInside, kInsideInPlate, kOutsideInPlate };

std::string CirclesTouching(const Placement& placement, std::size_t variant) {
  const Frame f(placement);
  const Point touch = f.At({4, 10});
  CorpusText text = Exact();
  if (variant != kInside) {
    text.Polygon({f.At({-8, 0}), f.At({24, 0}), f.At({24, 20}), f.At({-8, 20})});
  }
  if (variant == kOutsideInPlate) {
    text.Circle(f.Along(touch, kRight, -4), f.Length(4));
  } else {
    text.Circle(f.Along(touch, kRight, 8), f.Length(8));
  }
  text.Circle(f.Along(touch, kRight, 3), f.Length(3));
  return text.Text();
}

// A 40 by 30 plate and two round holes on its bottom side, touching it at
// (17, 0) and each other: of radius 3 both, or 3 and 2.
enum TwoHolesVariant { kEqual, kUnequal, kEqualSideSplit };

std::string TwoHolesTouchingASide(const Placement& placement, std::size_t variant) {
  const Frame f(placement);
  const double r1 = 3.0;
  const double r2 = variant == kUnequal ? 2.0 : 3.0;
  const Point first = f.At({17, 0});
  // Circles on one line touching each other touch it 2 sqrt(r1 r2) apart.
  const Point second = f.Along(first, kRight, 2.0 * std::sqrt(r1 * r2));
  const Point lowLeft = f.Along(first, kRight, -17);
  const Point lowRight = f.Along(first, kRight, 23);
  CorpusText text = Exact();
  if (variant == kEqualSideSplit) {
    text.Line(lowLeft, first);
    text.Line(first, second);
    text.Line(second, lowRight);
  } else {
    text.Line(lowLeft, lowRight);
  }
  ThreeSides(text, lowRight, f.At({40, 30}), f.At({0, 30}), lowLeft);
  text.Circle(f.Along(first, kUp, r1), f.Length(r1));
  text.Circle(f.Along(second, kUp, r2), f.Length(r2));
  return text.Text();
}

// A circle of radius 4 around (10, 10) in the square of side 8 round it,
// alone or in a 20 by 20 plate; the square's corners are reached from the
// circle's centre through the touch points.
enum InscribedVariant { kSquareAlone, kSquareInPlate, kSquareSidesSplit };

std::string CircleInSquare(const Placement& placement, std::size_t variant) {
  const Frame f(placement);
  const Point centre = f.At({10, 10});
  constexpr Point kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  Point touches[4];
  Point corners[4];  // corners[i] ends side i, counter-clockwise
  for (int i = 0; i < 4; ++i) {
    touches[i] = f.Along(centre, kSides[i], 4);
    corners[i] = f.Along(touches[i], kSides[(i + 1) % 4], 4);
  }
  CorpusText text = Exact();
  if (variant == kSquareInPlate) {
    text.Polygon({f.At({0, 0}), f.At({20, 0}), f.At({20, 20}), f.At({0, 20})});
  }
  for (int i = 0; i < 4; ++i) {
    const Point& from = corners[(i + 3) % 4];
    if (variant == kSquareSidesSplit) {
      text.Line(from, touches[i]);
      text.Line(touches[i], corners[i]);
    } else {
      text.Line(from, corners[i]);
    }
  }
  text.Circle(centre, f.Length(4));
  return text.Text();
}

// A 20 by 16 plate and an arc of radius 4 closed by a line on its chord,
// its middle touching the bottom side at (10, 0) from inside (a hole) or
// from outside (a second area touching the plate at a point).
struct DShape {
  double sweep;
  bool outside;
};
constexpr DShape kDShapes[] = {{180, false}, {120, false}, {240, false}, {180, true}};

std::string DTouchingASide(const Placement& placement, std::size_t variant) {
  const Frame f(placement);
  const DShape& d = kDShapes[variant];
  const Point touch = f.At({10, 0});
  const double middle = d.outside ? 90.0 : 270.0;
  const Point centre = f.Along(touch, kUp, d.outside ? -4 : 4);
  const double start = middle - d.sweep / 2.0;
  const double end = middle + d.sweep / 2.0;
  CorpusText text = Exact();
  text.Polygon({f.Along(touch, kRight, -10), f.Along(touch, kRight, 10), f.At({20, 16}),
                f.At({0, 16})});
  text.ArcLine(centre, f.Length(4), f.Degrees(start), f.Degrees(end), "1", 0.0);
  text.Line(f.OnCircle(centre, 4, end), f.OnCircle(centre, 4, start));
  return text.Text();
}

// A 20 by 16 plate and an elliptic hole of semi-axes 5 and 2.5 touching
// its bottom side at (10, 0), its long axis along the side or across it.
enum EllipseVariant { kLongAlongSide, kLongAcrossSide, kLongAlongSideSplit };

std::string EllipseTouchingASide(const Placement& placement, std::size_t variant) {
  const Frame f(placement);
  const Point touch = f.At({10, 0});
  const Point lowLeft = f.Along(touch, kRight, -10);
  const Point lowRight = f.Along(touch, kRight, 10);
  const Point highLeft = f.At({0, 16});
  const Point highRight = f.At({20, 16});
  CorpusText text = Exact();
  ThreeSides(text, lowRight, highRight, highLeft, lowLeft);
  if (variant == kLongAlongSideSplit) {
    text.Line(lowLeft, touch);
    text.Line(touch, lowRight);
  } else {
    text.Line(lowLeft, lowRight);
  }
  const bool across = variant == kLongAcrossSide;
  const Point centre = f.Along(touch, kUp, across ? 5.0 : 2.5);
  text.Ellipse(centre, f.Length(5), 0.5, f.Degrees(across ? 90.0 : 0.0));
  return text.Text();
}

std::string Decimal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

const std::vector<TouchingFamily>& TouchingFamilies() {
  static const std::vector<TouchingFamily> families{
      {"hole-tangent-to-side", kSideVariants, HoleTangentToSide},
      {"hole-tangent-to-side-with-leader", kSideVariants, HoleTangentToSideWithLeader},
      {"circles-touching", {"inside", "inside-in-plate", "outside-in-plate"}, CirclesTouching},
      {"two-holes-touching-a-side", {"equal", "unequal", "equal-side-split"},
       TwoHolesTouchingASide},
      {"circle-in-square", {"alone", "in-plate", "sides-split"}, CircleInSquare},
      {"d-touching-a-side", {"half-disc", "d-of-120", "d-of-240", "half-disc-outside"},
       DTouchingASide},
      {"ellipse-touching-a-side", {"long-along", "long-across", "long-along-side-split"},
       EllipseTouchingASide},
  };
  return families;
}

std::string TouchingFigureName(const TouchingFamily& family, std::size_t variant,
                               const Placement& placement) {
  std::string name = std::string(family.name) + "-" + family.variants[variant];
  if (placement.degrees != 0.0) name += "-turned-" + Decimal(placement.degrees);
  if (placement.scale != 1.0) name += "-scaled-" + Decimal(placement.scale);
  return name;
}

std::vector<CorpusFigure> FoundTouchingFigures() {
  const auto text = [](std::vector<std::string> lines) {
    CorpusText t;
    t.lines = std::move(lines);
    return t.Text();
  };
  return {
      {"round-hole-tangent-to-a-side-with-a-leader-from-a-corner",
       text({"0 0 16 0", "16 0 16 16", "16 16 0 16", "0 16 0 0", "ci 1.5 6 1.5", "16 0 2.4 4.8"}),
       ""},
      {"round-hole-tangent-to-a-side-drawn-again-longer",
       text({"0 0 100 0", "100 0 100 100", "100 100 0 100", "0 100 0 0", "0 100 0 -25",
             "ci 15.625 44 15.625"}),
       ""},
      {"two-round-holes-touching-each-other-and-a-side",
       text({"0 0 40 0", "40 0 40 30", "40 30 0 30", "0 30 0 0", "ci 17 3 3", "ci 23 3 3"}), ""},
      {"round-hole-tangent-to-a-side-split-at-the-touch-turned-31.7",
       HoleTangentToSide({31.7, 1.0, {8, 8}}, kSideSplitAtTouch), ""},
      {"round-hole-tangent-to-a-side-drawn-longer-with-a-leader-and-a-diagonal",
       text({"0 2 16 2", "16 2 16 18", "16 18 0 18", "0 18 0 2", "ci 1 8 1",
             "16 2 1.0172057473033402 3.1302909956330334", "0 18 16 2", "0 18 0 0"}),
       "/W2"},
      {"ellipse-in-squares-touching-at-a-corner-with-a-side-drawn-again",
       text({"ci 0 0 0.5 0 360 0.5 0", "1.5 1.5 6.5 1.5", "6.5 1.5 6.5 6.5", "6.5 6.5 1.5 6.5",
             "1.5 6.5 1.5 1.5", "1.5 1.5 -3.5 1.5", "-3.5 1.5 -3.5 -3.5", "-3.5 -3.5 1.5 -3.5",
             "1.5 -3.5 1.5 1.5", "6 1.5 1.5 1.5"}),
       ""},
  };
}

}  // namespace kanvo4::test
