#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/CheckerGeometry.h"
#include "support/FigureCorpus.h"

namespace kanvo4::test {

// Where a family draws its figure: turned counter-clockwise by `degrees`
// about the point `about` of the upright figure, and scaled by `scale`
// from there.
struct Placement {
  double degrees = 0.0;
  double scale = 1.0;
  Point about{0.0, 0.0};
};

// Figures of curves that touch without crossing: a round hole tangent to a
// plate's side, circles touching inside and outside, holes touching each
// other and a side, a circle in a square, D shapes and an ellipse touching
// a side with their curve. Each touch point is placed first and the curves
// and lines through it are drawn from it in full precision, so that a
// turned or scaled figure still touches, to a rounding, where the upright
// one does.
struct TouchingFamily {
  const char* name;
  std::vector<const char*> variants;
  // temp.txt of one variant (an index into `variants`), placed so.
  std::string (*draw)(const Placement& placement, std::size_t variant);
};

const std::vector<TouchingFamily>& TouchingFamilies();

// "<family>-<variant>", and the turn and scale where they are not upright
// and 1.
std::string TouchingFigureName(const TouchingFamily& family, std::size_t variant,
                               const Placement& placement);

// Touching figures as they were found failing once, with the argument
// each was found with ("" for none).
std::vector<CorpusFigure> FoundTouchingFigures();

}  // namespace kanvo4::test
