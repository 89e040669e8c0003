#include "faces/arcs/PieceDecisions.h"

#include <set>

#include "faces/arcs/ChordPieces.h"

namespace kanvo4::faces {

namespace {

// Clear circles whose discs are filled: the fill inside their apex
// polygons is their chord polygons' instead. Nothing else lies there, and
// every triangulation of corners on one circle is as Delaunay as another,
// so each polygon is cut in a zigzag from its first corner: no triangle
// thinner than it must be, in time proportional to its corners.
class FilledDiscs {
 public:
  explicit FilledDiscs(const FilledArea& area) : area_(area) {}

  // A disc's piece, in order round it from its first, whose chord (origin
  // k) runs along the apex polygon, and the chord's end it shares with the
  // piece before. Gives false where the chord's walls were not traced.
  bool Add(std::size_t k, bool first, const Vec2& corner) {
    if (first) {
      polygons_.emplace_back();
    }
    const Subdivision& plane = area_.plane;
    if (polygons_.empty() || k + 1 >= plane.runStart.size() ||
        plane.runStart[k] == plane.runStart[k + 1]) {
      return false;
    }
    const Run& run = plane.runs[plane.runStart[k]];
    const Wall& wall = plane.walls[static_cast<std::size_t>(run.wall)];
    const bool left = (area_.borders[k] == Border::FILL_LEFT) == run.forward;
    inside_.insert(left ? wall.leftFace : wall.rightFace);
    polygons_.back().push_back(Plain(corner));
    return true;
  }

  bool Inside(std::size_t face) const {
    return !inside_.empty() && inside_.count(static_cast<std::int32_t>(face)) != 0;
  }

  void AddTriangles(std::vector<std::array<Vec2, 3>>& triangles) const {
    for (const std::vector<Vec2>& corners : polygons_) {
      if (corners.size() < 3) {
        continue;
      }
      std::size_t low = 0;
      std::size_t high = corners.size() - 1;
      bool fromLow = true;
      while (high - low >= 2) {
        if (fromLow) {
          Add(triangles, corners[low], corners[low + 1], corners[high]);
          ++low;
        } else {
          Add(triangles, corners[low], corners[high - 1], corners[high]);
          --high;
        }
        fromLow = !fromLow;
      }
    }
  }

 private:
  static void Add(std::vector<std::array<Vec2, 3>>& triangles, const Vec2& a, const Vec2& b,
                  const Vec2& c) {
    const int turn = Orientation(a, b, c);
    if (turn > 0) {
      triangles.push_back({a, b, c});
    } else if (turn < 0) {
      triangles.push_back({a, c, b});
    }
  }

  const FilledArea& area_;
  std::set<std::int32_t> inside_;
  std::vector<std::vector<Vec2>> polygons_;
};

}  // namespace

PieceDecisions DecidePieces(const FilledArea& area, const std::vector<Edge>& edges,
                            const std::vector<ArcRecord>& arcs,
                            const std::vector<PieceOrigins>& pieces,
                            const std::vector<std::int32_t>& tangentTriangles,
                            const std::vector<std::optional<Vec2>>& apexes,
                            const ClearPieces& clear) {
  PieceDecisions decided;
  decided.fills.resize(arcs.size());
  decided.unclear.assign(arcs.size(), false);
  std::vector<bool> cutOut(area.plane.triangles.size(), false);
  FilledDiscs discs(area);
  for (std::size_t p = 0; p < arcs.size(); ++p) {
    const std::int32_t chord = pieces[p].chord;
    if (chord == NO_ORIGIN) {
      continue;
    }
    const auto k = static_cast<std::size_t>(chord);
    PieceFill fill = DecidePiece(edges[k], arcs[p], area.borders[k], apexes[p]);
    if (clear.before[p] != NO_PIECE) {
      const auto before = static_cast<std::size_t>(clear.before[p]);
      const Edge& previous = edges[static_cast<std::size_t>(pieces[before].chord)];
      const Vec2& corner = StartsFromBefore(edges[k], previous) ? edges[k].start : edges[k].end;
      if (fill.kind == PieceFill::Kind::SEGMENT &&
          !(clear.hollow[p] && discs.Add(k, before > p, corner))) {
        decided.filledAround.push_back(p);
      }
    } else if (tangentTriangles[p] == NO_TRIANGLE) {
      decided.unclear[p] = apexes[p].has_value();
      if (fill.kind == PieceFill::Kind::TANGENTS) {
        fill = PieceFill();
      }
    } else if (fill.kind == PieceFill::Kind::TANGENTS) {
      cutOut[static_cast<std::size_t>(tangentTriangles[p])] = true;
    }
    decided.fills[p] = fill;
  }
  for (std::size_t t = 0; t < area.plane.triangles.size(); ++t) {
    const auto face = static_cast<std::size_t>(area.plane.triangleFaces[t]);
    if (area.filled[face] && !cutOut[t] && !discs.Inside(face)) {
      decided.triangles.push_back(area.plane.triangles[t]);
    }
  }
  discs.AddTriangles(decided.triangles);
  return decided;
}

}  // namespace kanvo4::faces
