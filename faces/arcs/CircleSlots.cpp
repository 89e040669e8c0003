#include "faces/arcs/CircleSlots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <tuple>


namespace kanvo4::faces {

namespace {

// The angle in [0, 360), by whole turns added or taken away (the C
// runtime's fmod is not exact on every platform); beyond a thousand turns
// it is left to fmod.
double Normal(double angle) {
  double a = angle;
  if (!(std::fabs(a) < 360000.0)) {
    a = std::fmod(a, 360.0);
  }
  while (a < 0.0) a += 360.0;
  while (a >= 360.0) a -= 360.0;
  return a;
}

// A piece that has an extent on its circle.
bool Cuttable(const ArcRecord& piece) {
  return piece.radius > 0.0 && piece.sweep > 0.0 &&
         Normal(piece.startAngle) != Normal(piece.endAngle);
}

bool TurnsAtMostOnce(const std::vector<ArcRecord>& arcs, const std::vector<std::size_t>& group) {
  double sweep = 0.0;
  for (const std::size_t p : group) {
    sweep += arcs[p].sweep;
  }
  return sweep <= 360.0;
}

// One angle computed two ways (a line's next start, its last end) differs
// by rounding alone, far below this for angles as large as `scale`.
double Rounding(double scale) { return 1e-9 * (360.0 + scale); }

// Some piece reaches into the next one round the circle by more than
// rounding; pieces on exactly the same angles stand on one another and do
// not count.
bool Overlapping(const std::vector<ArcRecord>& arcs, const std::vector<std::size_t>& group) {
  struct Extent {
    double start;
    double end;
    double sweep;
    double scale;
  };
  std::vector<Extent> extents;
  for (const std::size_t p : group) {
    const ArcRecord& piece = arcs[p];
    extents.push_back({Normal(piece.startAngle), Normal(piece.endAngle), piece.sweep,
                       std::max(std::fabs(piece.startAngle), std::fabs(piece.endAngle))});
  }
  std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) {
    return std::tie(a.start, a.sweep) < std::tie(b.start, b.sweep);
  });
  for (std::size_t j = 0; j < extents.size(); ++j) {
    const Extent& piece = extents[j];
    const bool last = j + 1 == extents.size();
    const Extent& next = extents[last ? 0 : j + 1];
    const bool stacked = piece.start == next.start && piece.end == next.end;
    const double reach = piece.start + piece.sweep - (next.start + (last ? 360.0 : 0.0));
    if (!stacked && reach > Rounding(std::max(piece.scale, next.scale))) {
      return true;
    }
  }
  return false;
}

// Where a piece's ends stand among the circle's distinct end angles.
struct Span {
  std::size_t from;
  std::size_t to;
};

std::size_t PlaceOf(const std::vector<double>& angles, double angle) {
  return static_cast<std::size_t>(std::lower_bound(angles.begin(), angles.end(), angle) -
                                  angles.begin());
}

// The slots of one circle's pieces (indices in `group`, the first the
// circle's first piece), or none when no piece holds another's end.
std::optional<std::vector<ArcRecord>> Slots(const std::vector<ArcRecord>& arcs,
                                            const std::vector<std::size_t>& group) {
  std::vector<double> angles;
  for (const std::size_t p : group) {
    angles.push_back(Normal(arcs[p].startAngle));
    angles.push_back(Normal(arcs[p].endAngle));
  }
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  const std::size_t m = angles.size();
  std::vector<Span> spans;
  bool overlap = false;
  for (const std::size_t p : group) {
    const Span span{PlaceOf(angles, Normal(arcs[p].startAngle)),
                    PlaceOf(angles, Normal(arcs[p].endAngle))};
    overlap = overlap || (span.from + 1) % m != span.to;
    spans.push_back(span);
  }
  if (!overlap) {
    return std::nullopt;
  }
  // How many pieces cover each slot, slot k running from angle k to k + 1.
  std::vector<int> change(m + 1, 0);
  for (const Span& span : spans) {
    ++change[span.from];
    --change[span.to];
    if (span.to < span.from) {
      ++change[0];
      --change[m];
    }
  }
  std::vector<int> cover(m);
  std::partial_sum(change.begin(), change.end() - 1, cover.begin());
  std::vector<ArcRecord> slots;
  const ArcRecord& first = arcs[group.front()];
  for (std::size_t j = 0; j < m; ++j) {
    const std::size_t k = (spans.front().from + j) % m;
    if (cover[k] > 0) {
      ArcRecord slot = first;
      slot.startAngle = angles[k];
      slot.endAngle = angles[(k + 1) % m];
      slot.sweep = ArcSweep(slot.startAngle, slot.endAngle);
      slots.push_back(slot);
    }
  }
  return slots;
}

}  // namespace

PieceParts CircleSlots(const std::vector<ArcRecord>& arcs) {
  // The pieces of one "ci" line follow one another: stretches of them
  // are sorted, not every piece.
  struct Stretch {
    decltype(CurveKey(ArcRecord())) key;
    std::size_t first;
    std::size_t end;
  };
  std::vector<Stretch> stretches;
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    if (!Cuttable(arcs[p])) {
      continue;
    }
    if (!stretches.empty() && stretches.back().end == p &&
        stretches.back().key == CurveKey(arcs[p])) {
      stretches.back().end = p + 1;
    } else {
      stretches.push_back({CurveKey(arcs[p]), p, p + 1});
    }
  }
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) {
    return a.key < b.key || (a.key == b.key && a.first < b.first);
  });
  std::vector<std::size_t> order;
  std::vector<std::size_t> stretchOf;
  for (std::size_t r = 0; r < stretches.size(); ++r) {
    for (std::size_t p = stretches[r].first; p < stretches[r].end; ++p) {
      order.push_back(p);
      stretchOf.push_back(r);
    }
  }
  PieceParts parts(arcs.size());
  bool changed = false;
  std::vector<std::size_t> group;
  for (std::size_t k = 0; k < order.size();) {
    group.clear();
    std::size_t end = k;
    while (end < order.size() && stretches[stretchOf[end]].key == stretches[stretchOf[k]].key) {
      group.push_back(order[end++]);
    }
    // One line's pieces of at most a turn follow one another without
    // overlap; so may the pieces of lines in a row, which form one stretch.
    const bool oneLine = stretchOf[k] == stretchOf[end - 1];
    k = end;
    if (group.size() < 2 ||
        (oneLine && TurnsAtMostOnce(arcs, group) && !Overlapping(arcs, group))) {
      continue;
    }
    std::optional<std::vector<ArcRecord>> slots = Slots(arcs, group);
    if (!slots) {
      continue;
    }
    changed = true;
    parts[group.front()] = std::move(*slots);
    for (std::size_t j = 1; j < group.size(); ++j) {
      parts[group[j]] = std::vector<ArcRecord>();
    }
  }
  if (!changed) {
    parts.clear();
  }
  return parts;
}

}  // namespace kanvo4::faces
