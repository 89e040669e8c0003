#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// What a fill gets wrong, counted in samples: a grid of about `samples`
// points over the figure and its fill, plus the centroid of every fill
// triangle; samples within a small tolerance of a line, chord or arc of the
// figure, or of the chord and tangents of one of the fill's arc records,
// are not weighed, as rounding decides there. Which ends join and which
// lines and arcs they touch follows the joining contract (JoinRule.h, the
// program's own in faces/plane/Tolerances.h): where the figure holds an
// undecided case, it is drawn both ways and samples whose verdict depends
// on it are not weighed; nor are samples within the joining distance of a
// line or within kCurveZip of an arc, where the program may move them.
struct FillCheck {
  std::size_t weighed = 0;  // samples not skipped
  std::size_t filled = 0;   // of them inside the filled area
  std::size_t open = 0;     // inside the filled area, not covered
  std::size_t outside = 0;  // covered, outside the filled area
  std::size_t twice = 0;    // covered more than once
  double sampleArea = 0.0;  // the area one grid sample stands for
  std::size_t triangles = 0;
  std::size_t arcRecords = 0;
  std::size_t badLines = 0;   // lines of the fill that are no record
  // Grid samples not weighed because the figure's undecided cases of the
  // joining contract (JoinRule.h), drawn both ways, give them different verdicts.
  std::size_t undecided = 0;
  std::vector<Point> openAt;  // the first few samples of each kind
  std::vector<Point> outsideAt;
  std::vector<Point> twiceAt;

  bool Clean() const { return open == 0 && outside == 0 && twice == 0 && badLines == 0; }
  // One line: the three measures with fractions of the filled area and examples.
  std::string Describe() const;
};

inline constexpr std::size_t kDefaultFillSamples = 250000;

// Takes the figure (temp.txt bytes), the run argument ("/Wn" or empty) and
// the fill (jwc_temp.txt bytes); measures the fill against the area the
// figure encloses (see FilledArea), sharing no code with any fill engine.
FillCheck CheckFill(std::string_view figureText, std::string_view runArgument,
                    std::string_view fillText, std::size_t samples = kDefaultFillSamples);

}  // namespace kanvo4::test
