#include "faces/rings/FilledArea.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <utility>

#include "faces/rings/RingParity.h"
#include "faces/plane/UnionFind.h"

namespace kanvo4::faces {

namespace {

constexpr std::int32_t NOT_REACHED = -1;

Border BorderOf(bool left, bool right) {
  if (left == right) {
    return Border::NONE;
  }
  return left ? Border::FILL_LEFT : Border::FILL_RIGHT;
}

// One border for the whole origin, or MIXED where its pieces disagree.
Border BorderAlong(const Subdivision& plane, std::size_t origin, const std::vector<bool>& filled) {
  if (plane.untraced[origin]) {
    return Border::MIXED;
  }
  const std::size_t begin = plane.runStart[origin];
  const std::size_t end = plane.runStart[origin + 1];
  if (begin == end) {
    return Border::NONE;
  }
  const auto sideOf = [&](const Run& run) {
    const Wall& w = plane.walls[static_cast<std::size_t>(run.wall)];
    const bool left = filled[static_cast<std::size_t>(run.forward ? w.leftFace : w.rightFace)];
    const bool right = filled[static_cast<std::size_t>(run.forward ? w.rightFace : w.leftFace)];
    return BorderOf(left, right);
  };
  const Border first = sideOf(plane.runs[begin]);
  for (std::size_t k = begin; k < end; ++k) {
    if (sideOf(plane.runs[k]) != first) {
      return Border::MIXED;
    }
  }
  return first;
}

// Whether an enclosing origin runs along each wall.
std::vector<bool> EnclosingWalls(const Subdivision& plane, const std::vector<OriginRole>& roles) {
  std::vector<bool> encloses(plane.walls.size(), false);
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    if (!roles[origin].encloses) {
      continue;
    }
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      encloses[static_cast<std::size_t>(plane.runs[k].wall)] = true;
    }
  }
  return encloses;
}

// The faces the enclosing walls alone make, each named by the faces it is
// cut into, with the unbounded one 0.
std::vector<std::int32_t> EnclosedFaces(const Subdivision& plane, const std::vector<bool>& encloses,
                                        std::int32_t& count) {
  UnionFind sets(static_cast<std::size_t>(plane.faceCount));
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    if (!encloses[k]) {
      sets.Unite(static_cast<std::size_t>(plane.walls[k].leftFace),
                 static_cast<std::size_t>(plane.walls[k].rightFace));
    }
  }
  std::vector<std::int32_t> number(static_cast<std::size_t>(plane.faceCount), NOT_REACHED);
  std::vector<std::int32_t> of(number.size());
  count = 0;
  for (std::size_t f = 0; f < number.size(); ++f) {
    std::int32_t& n = number[sets.Find(f)];
    if (n == NOT_REACHED) {
      n = count++;
    }
    of[f] = n;
  }
  return of;
}

// Each enclosing origin's curve: its own where it has one, else (a figure
// of lines alone) one per origin, numbered after the curves.
struct Curves {
  std::size_t count = 0;
  std::vector<std::int32_t> of;
  std::vector<bool> straight;
};

Curves CurvesOfOrigins(const std::vector<OriginRole>& roles) {
  Curves curves;
  for (const OriginRole& role : roles) {
    if (role.curve != NO_CURVE) curves.count = std::max(curves.count, static_cast<std::size_t>(role.curve) + 1);
  }
  curves.of.assign(roles.size(), NO_CURVE);
  curves.straight.assign(curves.count + roles.size(), false);
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    const OriginRole& role = roles[origin];
    if (!role.encloses) continue;
    const std::size_t curve =
        role.curve == NO_CURVE ? curves.count + origin : static_cast<std::size_t>(role.curve);
    curves.of[origin] = static_cast<std::int32_t>(curve);
    curves.straight[curve] = role.curve == NO_CURVE || role.straight;
  }
  return curves;
}

// The curves whose enclosing segments run along each wall. With `oneLine`,
// straight ones that run along one wall are one line (a side drawn twice,
// or overlapped by a longer one), named by the first of them, as pinches
// are opened; without, each line is its own curve, as touches are split
// (walls that two lines share join their groups there).
std::vector<WallCurves> CurvesOfWalls(const Subdivision& plane,
                                      const std::vector<OriginRole>& roles, bool oneLine) {
  const Curves curves = CurvesOfOrigins(roles);
  std::vector<std::int32_t> lineOnWall(plane.walls.size(), NO_CURVE);
  UnionFind lines(curves.straight.size());
  for (std::size_t origin = 0; oneLine && origin < roles.size(); ++origin) {
    const std::int32_t curve = curves.of[origin];
    if (curve == NO_CURVE || !curves.straight[static_cast<std::size_t>(curve)]) continue;
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      std::int32_t& first = lineOnWall[static_cast<std::size_t>(plane.runs[k].wall)];
      if (first == NO_CURVE) {
        first = curve;
      } else {
        lines.Unite(static_cast<std::size_t>(first), static_cast<std::size_t>(curve));
      }
    }
  }
  std::vector<WallCurves> along(plane.walls.size());
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    const std::int32_t curve = curves.of[origin];
    if (curve == NO_CURVE) continue;
    const auto one = static_cast<std::int32_t>(lines.Find(static_cast<std::size_t>(curve)));
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      along[static_cast<std::size_t>(plane.runs[k].wall)].Add(one);
    }
  }
  return along;
}

bool AnyCurves(const std::vector<OriginRole>& roles) {
  for (const OriginRole& role : roles) {
    if (role.curve != NO_CURVE) {
      return true;
    }
  }
  return false;
}

// Per wall end, whether an enclosing line (not a chord) ends there.
std::vector<std::uint8_t> LineEnds(const Subdivision& plane, const std::vector<OriginRole>& roles) {
  std::vector<std::uint8_t> ends(2 * plane.walls.size(), 0);
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    const OriginRole& role = roles[origin];
    const std::size_t begin = plane.runStart[origin];
    const std::size_t end = plane.runStart[origin + 1];
    if (!role.encloses || (role.curve != NO_CURVE && !role.straight) || begin == end) continue;
    const Run& first = plane.runs[begin];
    const Run& last = plane.runs[end - 1];
    ends[2 * static_cast<std::size_t>(first.wall) + (first.forward ? 0 : 1)] = 1;
    ends[2 * static_cast<std::size_t>(last.wall) + (last.forward ? 1 : 0)] = 1;
  }
  return ends;
}

// Whether two straight curves run along one wall: only then does taking
// them as one line change the curves along the walls.
bool LinesAlongOneAnother(const std::vector<WallCurves>& curves, const std::vector<bool>& straight) {
  for (const WallCurves& on : curves) {
    std::size_t lines = 0;
    for (std::size_t k = 0; k < on.count; ++k) {
      const auto curve = static_cast<std::size_t>(on.curves[k]);
      lines += curve < straight.size() && straight[curve] ? 1 : 0;
    }
    if (lines > 1 || on.more) return true;
  }
  return false;
}

std::vector<bool> FilledWithPinches(const Subdivision& plane, const std::vector<OriginRole>& roles,
                                    const std::vector<bool>& counts,
                                    const std::vector<std::int32_t>& faceOf,
                                    std::int32_t faceCount, double snapDistance) {
  // Without runs (lines alone that cross, never touch) no curve is known.
  const std::vector<WallCurves> curves =
      plane.runs.empty() ? std::vector<WallCurves>() : CurvesOfWalls(plane, roles, false);
  const std::vector<std::uint8_t> lineEnds =
      plane.runs.empty() ? std::vector<std::uint8_t>() : LineEnds(plane, roles);
  if (AnyCurves(roles)) {
    const std::vector<bool> straight = CurvesOfOrigins(roles).straight;
    const std::optional<OpenedPlane> opened = OpenPinches(
        plane, counts, faceOf,
        LinesAlongOneAnother(curves, straight) ? CurvesOfWalls(plane, roles, true) : curves,
        straight, snapDistance);
    if (opened) {
      // The walls and vertices opening copied come after the plane's own,
      // whose lines' ends stay as they were.
      const TouchCurves touches{opened->curves, lineEnds};
      std::vector<bool> filled =
          FilledByRings({opened->vertices, opened->walls, opened->aroundStart, opened->around},
                        opened->counts, faceOf, faceCount, &touches);
      // Later ones first: a face closed earlier may take the fill of one
      // closed later, never the other way round.
      for (auto it = opened->fillOf.rbegin(); it != opened->fillOf.rend(); ++it) {
        filled[static_cast<std::size_t>(it->first)] = filled[static_cast<std::size_t>(it->second)];
      }
      return filled;
    }
  }
  const TouchCurves touches{curves, lineEnds};
  return FilledByRings(RingPlaneOf(plane), counts, faceOf, faceCount,
                       curves.empty() ? nullptr : &touches);
}

// A figure of lines alone: its origins are traced for the rings only.
bool LinesAlone(const std::vector<OriginRole>& roles) {
  return std::all_of(roles.begin(), roles.end(), [](const OriginRole& role) {
    return role.encloses && !role.traced && role.curve == NO_CURVE;
  });
}

bool AllEnclose(const std::vector<OriginRole>& roles) {
  for (const OriginRole& role : roles) {
    if (!role.encloses) {
      return false;
    }
  }
  return true;
}

}  // namespace

Subdivision CutPlane(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                     double snapDistance) {
  const bool allEnclose = AllEnclose(roles);
  const bool linesAlone = LinesAlone(roles);
  std::vector<bool> trace(roles.size());
  for (std::size_t k = 0; k < roles.size(); ++k) {
    trace[k] = roles[k].traced || !allEnclose;
  }
  // Chords of arc pieces and their tangents stand for a curve.
  std::vector<bool> curved(roles.size());
  for (std::size_t k = 0; k < roles.size(); ++k) {
    curved[k] = !roles[k].encloses || (roles[k].curve != NO_CURVE && !roles[k].straight);
  }
  // Straight lines alone touch only where ends meet a line or each other;
  // elsewhere they cross, and the rings need no runs.
  return Subdivide(std::move(segments), static_cast<std::int32_t>(roles.size()), trace,
                   snapDistance, curved, linesAlone);
}

FilledArea FillFaces(Subdivision cut, const std::vector<OriginRole>& roles, double snapDistance) {
  const bool allEnclose = AllEnclose(roles);
  FilledArea area;
  area.plane = std::move(cut);
  const Subdivision& plane = area.plane;
  // Where every origin encloses, every wall counts and no faces merge.
  std::vector<bool> counts(plane.walls.size(), true);
  std::int32_t faceCount = plane.faceCount;
  std::vector<std::int32_t> faceOf(static_cast<std::size_t>(faceCount));
  std::iota(faceOf.begin(), faceOf.end(), 0);
  if (!allEnclose) {
    counts = EnclosingWalls(plane, roles);
    faceOf = EnclosedFaces(plane, counts, faceCount);
  }
  const std::vector<bool> odd =
      FilledWithPinches(plane, roles, counts, faceOf, faceCount, snapDistance);
  area.filled.resize(static_cast<std::size_t>(plane.faceCount));
  for (std::size_t f = 0; f < area.filled.size(); ++f) {
    area.filled[f] = odd[static_cast<std::size_t>(faceOf[f])];
  }
  if (LinesAlone(roles)) {
    // Traced for the rings alone: the later stages take such a figure's
    // lines as untraced.
    area.plane.runs.clear();
    std::fill(area.plane.runStart.begin(), area.plane.runStart.end(), 0);
  }
  area.borders.assign(roles.size(), Border::NONE);
  for (std::size_t k = 0; k < roles.size(); ++k) {
    if (roles[k].traced) {
      area.borders[k] = BorderAlong(plane, k, area.filled);
    }
  }
  return area;
}

FilledArea FillArea(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                    double snapDistance) {
  return FillFaces(CutPlane(std::move(segments), roles, snapDistance), roles, snapDistance);
}

}  // namespace kanvo4::faces
