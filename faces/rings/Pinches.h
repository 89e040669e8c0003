#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "faces/plane/Subdivision.h"

namespace kanvo4::faces {

inline constexpr std::int32_t NO_CURVE = -1;

// The curves (one number per circle, and per line) whose segments run along
// a wall: up to MAX_PINCHED of them, in increasing order, and whether more.
struct WallCurves {
  static constexpr std::size_t MAX_PINCHED = 4;
  std::array<std::int32_t, MAX_PINCHED> curves{};
  std::size_t count = 0;
  bool more = false;

  void Add(std::int32_t curve);
  bool operator==(const WallCurves& other) const;
  bool Has(std::int32_t curve) const;
};

// A plane with its pinches opened: its vertices and walls, and the walls
// around each vertex.
struct OpenedPlane {
  std::vector<Vec2> vertices;
  std::vector<Wall> walls;
  std::vector<std::size_t> aroundStart;
  std::vector<std::int32_t> around;
  std::vector<bool> counts;
  // Faces (by the numbers faces belong to) that no counted wall borders
  // any more, each with the face whose fill it takes: a face listed later
  // (taken last), never one listed before.
  std::vector<std::pair<std::int32_t, std::int32_t>> fillOf;
};

// Takes a plane, the walls that count, the face each face belongs to once
// only those walls cut the plane, the curves along each wall, whether each
// curve (by number) is a straight line, and the distance within which ends
// were joined.
// A circle touching a line or another circle from one side comes within the
// snapping distance of it near the point they touch, and there both run
// along the same walls: the face between them is pinched to nothing, and
// its rings would run round both as one. Gives the plane with each such
// chain of walls (from a vertex where two to MAX_PINCHED curves come
// together to one where they part, in the same order from the left)
// copied with its vertices, one copy for each curve, the face between two
// neighbouring curves between their copies, so that the curves no longer
// meet there and each ring follows its curve as drawn; none when there is
// no such chain. Curves that part from the chain together, running on along
// one wall (a line and a circle touching a third circle where the third
// parts from them first), get one copy, which then forms a chain with the
// walls they run on along and is opened the same way. Other curves may meet
// the chain beside its curves (a line through the point of touch): their
// walls go with the copy on their side.
// A curve may end at an end of the chain and go on as the one other wall
// there (an arc touching a line where it ends, closed by a line), unless it
// is straight. Where the curves part at the other end, several may end, or
// one among more other walls: each goes on as a wall of a curve ending
// there too, beside the curves going on, on its side of them as they part
// at the other end, or where none goes on, as the only such walls (two
// arcs touching where both start, each closed by a line). Curves that
// cross along a chain, or touch with different faces between them on
// either side (the chain then stands for the point of touch), share one
// copy; a chain where all do, and chains of straight lines alone (lines
// drawn along one another share their walls as drawn), are left as they
// are. The walls around a vertex of two walls have no order to keep.
// A straight line with the same face on both sides wherever it runs alone
// or along lines only (a line touching the figure from outside; lines
// drawn along one another, a side drawn twice, count as one line there)
// belongs to no ring: it counts as no curve along the walls it shares, so
// it neither joins a chain nor holds curves that part at its two ends in
// different groups together.
// Where curves that touch part only slowly (a circle almost as large as
// the one it touches from inside), their chords meet, part by a rounding
// and meet again along the stretch: first each face pinched between two
// groups of curves that meet at both its ends and go on beyond them,
// never more than a few joining distances wide (a lens), is closed: the
// walls of one side no longer count, those of the other carry both
// groups' curves, and the face takes the fill of the face between the two
// groups where they part beyond it (fillOf). Its curves then run along one
// chain. Curves that part at one end of a chain but go on along one wall at
// the other are copied apart all the same, their copies sharing their twin
// of the end where they go on together; two neighbouring groups with
// different faces between them at the two ends, one of them several curves
// parting together, share their twin of the chain's start (the point of
// touch) instead of one copy, so that those curves are opened farther on.
// A straight line parting from a chain on one side at one end and on the
// other at the other crosses it: the rest run on along the chain without
// it. A straight line may go on as another one along two curves touching
// (a corner there).
std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCurves>& curves,
                                       const std::vector<bool>& straight, double joinDistance);

}  // namespace kanvo4::faces
