/*
 * Decides at each vertex of a plane which walls belong together, and gives every further group a
 * vertex of its own at the same place. SplitTouches goes over the vertices twice: the first pass
 * has TouchGroups number the groups, the second builds the new plane from those numbers.
 * TouchGroups works on positions around the vertex in a UnionFind, which JoinCurvesAndEnds must
 * fill before JoinCrossing scans it, since the scan only merges groups already formed. Both passes
 * must pick the same walls in the same order, as a wall's group is looked up by its position.
 */
#include "faces/rings/SplitTouches.h"

#include <algorithm>
#include <utility>

#include "faces/plane/UnionFind.h"

namespace kanvo4::faces {

namespace {

// Fewer walls than this meet at a vertex where two curves go on through it:
// such a vertex is one group.
constexpr std::size_t FEWEST_TO_SPLIT = 4;

// Joins each curve's two walls, and the ends; true when all are one.
bool JoinCurvesAndEnds(const std::vector<WallAtVertex>& around, UnionFind& sets) {
  const std::size_t count = around.size();
  std::vector<std::pair<std::int32_t, std::size_t>> byCurve;
  std::vector<bool> end(count, false);
  for (std::size_t p = 0; p < count; ++p) {
    const WallCurves& on = *around[p].curves;
    // A wall with more curves than its list holds cannot be paired up by curve, so it counts as an
    // end.
    end[p] = on.count == 0 || on.more || around[p].lineEnds;
    for (std::size_t c = 0; c < on.count; ++c) byCurve.emplace_back(on.curves[c], p);
  }
  std::sort(byCurve.begin(), byCurve.end());
  for (std::size_t k = 0; k < byCurve.size();) {
    std::size_t past = k + 1;
    while (past < byCurve.size() && byCurve[past].first == byCurve[k].first) ++past;
    for (std::size_t j = k + 1; j < past; ++j) sets.Unite(byCurve[k].second, byCurve[j].second);
    // With one wall the curve stops here; with three or more there is no single way through. Curve
    // 7 at positions 0, 2 and 3 makes all three ends.
    if (past - k != 2) {
      for (std::size_t j = k; j < past; ++j) end[byCurve[j].second] = true;
    }
    k = past;
  }
  std::size_t ends = 0;
  std::size_t bounding = 0;
  std::size_t firstEnd = 0;
  for (std::size_t p = 0; p < count; ++p) {
    if (!end[p]) continue;
    if (ends++ == 0) firstEnd = p;
    bounding += around[p].bounds ? 1 : 0;
    sets.Unite(firstEnd, p);
  }
  // No ends at all gives 0, which is even, so the curves' own groups stand.
  if (bounding % 2 == 0) return false;
  for (std::size_t p = 1; p < count; ++p) sets.Unite(0, p);
  return true;
}

// Joins groups that interleave, in one scan: a group met again closes all
// groups begun since; those with walls still to come cross it.
void JoinCrossing(std::size_t count, UnionFind& sets) {
  std::vector<std::size_t> last(count, 0);
  for (std::size_t p = 0; p < count; ++p) last[sets.Find(p)] = p;
  std::vector<bool> begun(count, false);
  std::vector<std::size_t> open;
  for (std::size_t p = 0; p < count; ++p) {
    std::size_t group = sets.Find(p);
    if (!begun[group]) {
      begun[group] = true;
      open.push_back(group);
      continue;
    }
    // For groups A B A B, the second A pops B, whose last wall is still to come, so the two join.
    // For A B B A, B is already finished when A returns and stays apart.
    while (!open.empty() && sets.Find(open.back()) != group) {
      const std::size_t inner = sets.Find(open.back());
      open.pop_back();
      if (last[inner] > p) {
        // Read before Unite, since either root may become the root of the joined group.
        const std::size_t reach = std::max(last[inner], last[group]);
        sets.Unite(inner, group);
        group = sets.Find(group);
        last[group] = reach;
        begun[group] = true;
      }
    }
    if (!open.empty()) open.back() = group;
  }
}

// Two curves crossing, each through two opposite walls of four: the most
// common vertex of many, one group, known without the general scan.
bool TwoCrossing(const std::vector<WallAtVertex>& around) {
  if (around.size() != 4) return false;
  for (const WallAtVertex& at : around) {
    if (at.curves->count != 1 || at.curves->more || at.lineEnds) return false;
  }
  const auto curve = [&around](std::size_t k) { return around[k].curves->curves[0]; };
  // Curves 5, 7, 5, 7 cross and pass; 5, 5, 7, 7 only touch and go on to the general scan.
  return curve(0) == curve(2) && curve(1) == curve(3) && curve(0) != curve(1);
}

}  // namespace

std::vector<std::size_t> TouchGroups(const std::vector<WallAtVertex>& around) {
  const std::size_t count = around.size();
  std::vector<std::size_t> group(count, 0);
  if (count < FEWEST_TO_SPLIT) return group;
  UnionFind sets(count);
  if (JoinCurvesAndEnds(around, sets)) return group;
  JoinCrossing(count, sets);
  // `count` marks a root without a number, as real numbers stay below it. Roots 2, 0, 0, 2 become
  // groups 0, 1, 1, 0.
  std::vector<std::size_t> number(count, count);
  std::size_t next = 0;
  for (std::size_t p = 0; p < count; ++p) {
    std::size_t& n = number[sets.Find(p)];
    if (n == count) n = next++;
    group[p] = n;
  }
  return group;
}

std::optional<SplitPlane> SplitTouches(const RingPlane& plane, const std::vector<bool>& counts,
                                       const std::vector<std::uint8_t>& inRing,
                                       const TouchCurves& touches) {
  const std::size_t vertices = plane.vertices.size();
  std::vector<std::int32_t> walls;
  std::vector<WallAtVertex> on;
  std::vector<std::vector<std::size_t>> groups(vertices);
  bool any = false;
  for (std::size_t v = 0; v < vertices; ++v) {
    if (plane.aroundStart[v + 1] - plane.aroundStart[v] < FEWEST_TO_SPLIT) continue;
    walls.clear();
    on.clear();
    for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
      const auto wall = static_cast<std::size_t>(plane.around[k]);
      if (!counts[wall]) continue;
      walls.push_back(plane.around[k]);
      const std::size_t end = 2 * wall + (plane.walls[wall].fromVertex == static_cast<std::int32_t>(v) ? 0 : 1);
      on.push_back({&touches.curves[wall], end < touches.lineEnds.size() && touches.lineEnds[end] != 0,
                    inRing[wall] != 0});
    }
    // The groups left empty here mean one copy of the vertex in the second pass.
    if (walls.size() < FEWEST_TO_SPLIT || TwoCrossing(on)) continue;
    groups[v] = TouchGroups(on);
    // Position 0 is in group 0, so a number above 0 proves a second group.
    any = any || std::any_of(groups[v].begin(), groups[v].end(), [](std::size_t g) { return g > 0; });
  }
  if (!any) return std::nullopt;

  SplitPlane split;
  split.walls = plane.walls;
  split.aroundStart.push_back(0);
  std::vector<std::int32_t> firstCopy(vertices);
  for (std::size_t v = 0; v < vertices; ++v) {
    firstCopy[v] = static_cast<std::int32_t>(split.vertices.size());
    walls.clear();
    for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
      // The same filter and order as in the first pass, so that group[p] belongs to walls[p].
      if (counts[static_cast<std::size_t>(plane.around[k])]) walls.push_back(plane.around[k]);
    }
    const std::vector<std::size_t>& group = groups[v];
    const std::size_t copies =
        group.empty() ? 1 : *std::max_element(group.begin(), group.end()) + 1;
    for (std::size_t g = 0; g < copies; ++g) {
      const auto copy = static_cast<std::int32_t>(split.vertices.size());
      split.vertices.push_back(plane.vertices[v]);
      for (std::size_t p = 0; p < walls.size(); ++p) {
        if ((group.empty() ? 0 : group[p]) != g) continue;
        // Walls outside rings helped to form the groups but are not listed around the copies.
        if (inRing[static_cast<std::size_t>(walls[p])] != 0) split.around.push_back(walls[p]);
        // The end is chosen by the old plane's wall: an end already rewritten holds a new number,
        // which may happen to equal v.
        Wall& w = split.walls[static_cast<std::size_t>(walls[p])];
        (plane.walls[static_cast<std::size_t>(walls[p])].fromVertex == static_cast<std::int32_t>(v)
             ? w.fromVertex
             : w.toVertex) = copy;
      }
      split.aroundStart.push_back(split.around.size());
    }
  }
  // Earlier splits shift the numbers of later vertices, so even walls far from a touch need their
  // ends renumbered.
  for (std::size_t k = 0; k < split.walls.size(); ++k) {
    if (inRing[k] != 0) continue;
    Wall& w = split.walls[k];
    w.fromVertex = firstCopy[static_cast<std::size_t>(plane.walls[k].fromVertex)];
    w.toVertex = firstCopy[static_cast<std::size_t>(plane.walls[k].toVertex)];
  }
  return split;
}

}  // namespace kanvo4::faces
