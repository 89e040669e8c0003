/*
 * Decides which triangles of the cut plane are filled and on which side of each origin the fill
 * lies. FillArea subdivides the segments, then marks faces by ring parity alone or, where the
 * roles need it, by the parity of the enclosing walls less what cut-outs cover. The triangles of
 * filled faces are kept and the borders are read off the same marks. An origin indexes both the
 * roles and runStart, where its entry and the next one bound its runs; a run names a wall and the
 * direction the origin takes along it.
 */
#include "faces/FilledArea.h"

#include <cstddef>
#include <utility>

#include "faces/RingParity.h"
#include "faces/UnionFind.h"

namespace kanvo4::faces {

namespace {

// Marks a set of faces that has no number yet; the numbers given out start at 0, so the two cannot
// be confused.
constexpr std::int32_t NOT_REACHED = -1;

Border BorderOf(bool left, bool right) {
  if (left == right) {
    return Border::NONE;
  }
  return left ? Border::FILL_LEFT : Border::FILL_RIGHT;
}

// One border for the whole origin, or MIXED where its pieces disagree.
Border BorderAlong(const Subdivision& plane, std::size_t origin, const std::vector<bool>& filled) {
  // An untraced origin is answered before its runs are looked at, so no single side is claimed for
  // it.
  if (plane.untraced[origin]) {
    return Border::MIXED;
  }
  const std::size_t begin = plane.runStart[origin];
  const std::size_t end = plane.runStart[origin + 1];
  // An origin without runs must leave here, since the first run is read unconditionally below.
  if (begin == end) {
    return Border::NONE;
  }
  const auto sideOf = [&](const Run& run) {
    const Wall& w = plane.walls[static_cast<std::size_t>(run.wall)];
    // Sides are taken in the origin's own direction, so a backward run swaps the wall's faces.
    // With only the wall's left face filled, a forward run gives FILL_LEFT and a backward one
    // FILL_RIGHT.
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

// What lies on each wall: whether an enclosing origin runs along it, and how
// many cut-outs one enters crossing it from its right to its left.
struct WallCover {
  std::vector<bool> encloses;
  std::vector<std::int32_t> step;
};

WallCover CoverOfWalls(const Subdivision& plane, const std::vector<OriginRole>& roles) {
  WallCover cover{std::vector<bool>(plane.walls.size(), false),
                  std::vector<std::int32_t>(plane.walls.size(), 0)};
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      const Run& run = plane.runs[k];
      const auto wall = static_cast<std::size_t>(run.wall);
      cover.encloses[wall] = cover.encloses[wall] || roles[origin].encloses;
      // Origins stacked on one wall add up, each signed by its direction. Two with step 1 running
      // the same way give 2; running opposite ways they give 0, as crossing enters one cut-out and
      // leaves the other.
      cover.step[wall] += run.forward ? roles[origin].cutOutStep : -roles[origin].cutOutStep;
    }
  }
  return cover;
}

// The faces the enclosing walls alone make, each named by the faces it is
// cut into, with the unbounded one 0.
std::vector<std::int32_t> EnclosedFaces(const Subdivision& plane, const WallCover& cover,
                                        std::int32_t& count) {
  // Faces are merged across every wall that no enclosing origin runs along, so a cut-out's own
  // outline does not split the area it lies in.
  UnionFind sets(static_cast<std::size_t>(plane.faceCount));
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    if (!cover.encloses[k]) {
      sets.Unite(static_cast<std::size_t>(plane.walls[k].leftFace),
                 static_cast<std::size_t>(plane.walls[k].rightFace));
    }
  }
  std::vector<std::int32_t> number(static_cast<std::size_t>(plane.faceCount), NOT_REACHED);
  std::vector<std::int32_t> of(number.size());
  count = 0;
  for (std::size_t f = 0; f < number.size(); ++f) {
    // The number is kept at the set's representative and bound by reference, so the first face met
    // numbers its whole set. Face 0 is met first, which is what gives the unbounded set number 0.
    std::int32_t& n = number[sets.Find(f)];
    if (n == NOT_REACHED) {
      n = count++;
    }
    of[f] = n;
  }
  return of;
}

// How many cut-outs cover each face, counted across walls from the
// unbounded face.
std::vector<std::int32_t> CutOutCounts(const Subdivision& plane, const WallCover& cover) {
  const auto faces = static_cast<std::size_t>(plane.faceCount);
  // Neighbour lists are packed into one array. Counts are stored one place ahead, so the running
  // sum turns them into start offsets: faces with 2, 1 and 3 entries give 0, 2, 3, 6.
  std::vector<std::size_t> start(faces + 1, 0);
  for (const Wall& w : plane.walls) {
    ++start[static_cast<std::size_t>(w.leftFace) + 1];
    ++start[static_cast<std::size_t>(w.rightFace) + 1];
  }
  for (std::size_t f = 0; f < faces; ++f) {
    start[f + 1] += start[f];
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> next(start.back());
  // A separate copy moves forward as the entries are placed, leaving start intact for the walk
  // below.
  std::vector<std::size_t> fill(start.begin(), start.end() - 1);
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    const Wall& w = plane.walls[k];
    // A step is counted from right to left, so the entry leading to the left face adds it and the
    // way back subtracts it.
    next[fill[static_cast<std::size_t>(w.rightFace)]++] = {w.leftFace, cover.step[k]};
    next[fill[static_cast<std::size_t>(w.leftFace)]++] = {w.rightFace, -cover.step[k]};
  }
  std::vector<std::int32_t> count(faces, 0);
  std::vector<bool> reached(faces, false);
  // Breadth-first from face 0, which no cut-out covers. The first wall that reaches a face fixes
  // its count: after steps of 1 and 1 the inner face has 2. Later walls to the same face are
  // ignored, and a face never reached keeps 0.
  std::vector<std::size_t> queue{0};
  reached[0] = true;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t f = queue[head];
    for (std::size_t k = start[f]; k < start[f + 1]; ++k) {
      const auto g = static_cast<std::size_t>(next[k].first);
      if (!reached[g]) {
        reached[g] = true;
        count[g] = count[f] + next[k].second;
        queue.push_back(g);
      }
    }
  }
  return count;
}

// Faces covered by a cut-out that are not simply a part of the area taken
// out by exactly one of them.
std::vector<bool> UnevenFaces(const Subdivision& plane, const WallCover& cover,
                              const std::vector<bool>& odd, const std::vector<std::int32_t>& enclosed,
                              const std::vector<std::int32_t>& cutOuts) {
  std::vector<bool> uneven(cutOuts.size(), false);
  for (std::size_t f = 0; f < cutOuts.size(); ++f) {
    // A count of 2, a negative count, or a count of 1 outside the enclosed area all make the face
    // uneven; a count of 1 inside it does not.
    uneven[f] = cutOuts[f] != 0 && (cutOuts[f] != 1 || !odd[static_cast<std::size_t>(enclosed[f])]);
  }
  for (std::size_t k = 0; k < plane.walls.size(); ++k) {
    // A net step of 0 means the cover does not change across this wall. If a covered face lies
    // beside it, something other than a cut-out's edge runs there, such as an enclosing line
    // through the cut-out.
    if (cover.step[k] == 0) {
      for (const std::int32_t face : {plane.walls[k].leftFace, plane.walls[k].rightFace}) {
        const auto f = static_cast<std::size_t>(face);
        uneven[f] = uneven[f] || cutOuts[f] != 0;
      }
    }
  }
  return uneven;
}

// Carries the mark from faces back to origins: a cut-out origin is uneven as soon as one of its
// walls touches an uneven face. Origins with step 0 are skipped and stay false.
std::vector<bool> UnevenOrigins(const Subdivision& plane, const std::vector<OriginRole>& roles,
                                const std::vector<bool>& unevenFaces) {
  std::vector<bool> uneven(roles.size(), false);
  for (std::size_t origin = 0; origin < roles.size(); ++origin) {
    if (roles[origin].cutOutStep == 0) {
      continue;
    }
    for (std::size_t k = plane.runStart[origin]; k < plane.runStart[origin + 1]; ++k) {
      const Wall& w = plane.walls[static_cast<std::size_t>(plane.runs[k].wall)];
      uneven[origin] = uneven[origin] || unevenFaces[static_cast<std::size_t>(w.leftFace)] ||
                       unevenFaces[static_cast<std::size_t>(w.rightFace)];
    }
  }
  return uneven;
}

// Parity is looked up through the merged face's number, while cover is looked up by the plane's
// own face. A face is filled only at a count of exactly 0, so a negative count empties it as well.
// The vector passed in is replaced, not added to.
std::vector<bool> FilledLessCutOuts(const Subdivision& plane, const std::vector<OriginRole>& roles,
                                    std::vector<bool>& unevenOrigins) {
  const WallCover cover = CoverOfWalls(plane, roles);
  std::int32_t enclosedCount = 0;
  const std::vector<std::int32_t> enclosed = EnclosedFaces(plane, cover, enclosedCount);
  const std::vector<bool> odd = FilledByRings(plane, cover.encloses, enclosed, enclosedCount);
  const std::vector<std::int32_t> cutOuts = CutOutCounts(plane, cover);
  std::vector<bool> filled(static_cast<std::size_t>(plane.faceCount));
  for (std::size_t f = 0; f < filled.size(); ++f) {
    filled[f] = odd[static_cast<std::size_t>(enclosed[f])] && cutOuts[f] == 0;
  }
  unevenOrigins =
      UnevenOrigins(plane, roles, UnevenFaces(plane, cover, odd, enclosed, cutOuts));
  return filled;
}

// A role that does not enclose also answers true, even with step 0, because the plain parity call
// is given no roles and could not leave its walls out.
bool AnyCutOuts(const std::vector<OriginRole>& roles) {
  for (const OriginRole& role : roles) {
    if (!role.encloses || role.cutOutStep != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

FilledArea FillArea(std::vector<Segment> segments, const std::vector<OriginRole>& roles,
                    double snapDistance) {
  const bool cutOuts = AnyCutOuts(roles);
  std::vector<bool> trace(roles.size());
  for (std::size_t k = 0; k < roles.size(); ++k) {
    // With cut-outs every origin is traced, since CoverOfWalls reads the runs of all of them and a
    // missing one would change the cover.
    trace[k] = roles[k].traced || cutOuts;
  }
  const Subdivision plane =
      Subdivide(std::move(segments), static_cast<std::int32_t>(roles.size()), trace, snapDistance);
  FilledArea area;
  area.unevenCutOut.assign(roles.size(), false);
  const std::vector<bool> filled =
      cutOuts ? FilledLessCutOuts(plane, roles, area.unevenCutOut)
              : FilledByRings(plane);
  for (std::size_t k = 0; k < plane.triangles.size(); ++k) {
    if (filled[static_cast<std::size_t>(plane.triangleFaces[k])]) {
      area.triangles.push_back(plane.triangles[k]);
    }
  }
  area.borders.assign(roles.size(), Border::NONE);
  for (std::size_t k = 0; k < roles.size(); ++k) {
    // Only origins whose role asked for tracing get a border. The rest keep NONE, even if they
    // were traced for the cut-outs, so NONE can also mean that no border was asked for.
    if (roles[k].traced) {
      area.borders[k] = BorderAlong(plane, k, filled);
    }
  }
  return area;
}

}  // namespace kanvo4::faces
