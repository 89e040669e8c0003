#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/ArcShape.h"
#include "support/CheckerFigure.h"
#include "support/CheckerGeometry.h"

namespace kanvo4::test {

// The area a figure encloses, with its arcs: first the area bounded by the
// lines and chords (points enclosed by an odd number of connected components'
// outer boundaries), then each arc piece whose chord separates filled from
// unfilled: its circular segment joins the fill when it lies on the unfilled
// side and leaves it when it lies on the filled side.
class FilledArea {
 public:
  // `snap` joins segment ends that close (see SnapEnds); `scale` is the
  // figure's size, for the offsets that probe the two sides of a chord.
  FilledArea(const CheckerFigure& figure, double snap, double scale);

  bool Contains(const Point& p) const;

  // Inside by the lines and chords alone.
  bool ChordsContain(const Point& p) const;

  // Whether `p`, known to lie in the circular segment of arc `arc`, flips
  // the chords' answer: the chord near `p` separates filled from unfilled.
  bool ArcFlips(std::size_t arc, const Point& p) const;

  const std::vector<Segment>& Boundary() const { return boundary_; }
  const std::vector<Segment>& Segments() const { return segments_; }
  const std::vector<ArcShape>& Arcs() const { return arcs_; }

 private:
  static constexpr std::size_t kProbes = 8;

  std::vector<Segment> segments_;
  std::vector<Segment> boundary_;
  std::vector<ArcShape> arcs_;
  std::vector<Segment> chords_;
  double probe_;
  // Per arc and stretch of its chord: unknown (-1), inside (0) or boundary (1).
  mutable std::vector<std::array<std::int8_t, kProbes>> chordOnBoundary_;
};

}  // namespace kanvo4::test
