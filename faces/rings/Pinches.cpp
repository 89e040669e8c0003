#include "faces/rings/Pinches.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace kanvo4::faces {

namespace {

bool Doubled(const WallCircles& c) { return c.second != NO_CIRCLE && !c.other; }

bool SamePair(const WallCircles& a, const WallCircles& b) {
  return (a.first == b.first && a.second == b.second) ||
         (a.first == b.second && a.second == b.first);
}

// The counted walls around each vertex, counter-clockwise.
struct Counted {
  std::vector<std::size_t> start;
  std::vector<std::int32_t> walls;
};

Counted CountedAround(const Subdivision& plane, const std::vector<bool>& counts) {
  Counted counted;
  counted.start.assign(plane.vertices.size() + 1, 0);
  for (std::size_t v = 0; v < plane.vertices.size(); ++v) {
    for (std::size_t k = plane.aroundStart[v]; k < plane.aroundStart[v + 1]; ++k) {
      if (counts[static_cast<std::size_t>(plane.around[k])]) {
        counted.walls.push_back(plane.around[k]);
      }
    }
    counted.start[v + 1] = counted.walls.size();
  }
  return counted;
}

std::int32_t OtherEnd(const Wall& w, std::int32_t v) {
  return w.fromVertex == v ? w.toVertex : w.fromVertex;
}

// A chain of doubled walls, walked from `start` to `end`, through
// `vertices` (start and end included); `forward` where a wall runs the way
// of the walk.
struct Chain {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::vector<std::int32_t> walls;
  std::vector<bool> forward;
  std::vector<std::int32_t> vertices;
};

class Opener {
 public:
  Opener(const Subdivision& plane, const std::vector<bool>& counts,
         const std::vector<WallCircles>& circles)
      : plane_(plane), circles_(circles), counted_(CountedAround(plane, counts)) {}

  // The chain through wall w, or none where it closes on itself.
  std::optional<Chain> ChainThrough(std::int32_t w, std::vector<bool>& seen) const {
    // Back to one end, then forward to the other.
    std::int32_t v = plane_.walls[static_cast<std::size_t>(w)].fromVertex;
    std::int32_t at = w;
    for (std::int32_t next = Beyond(v, at); next != NO_WALL; next = Beyond(v, at)) {
      if (next == w) return std::nullopt;
      at = next;
      v = OtherEnd(plane_.walls[static_cast<std::size_t>(at)], v);
    }
    Chain chain;
    chain.start = v;
    chain.vertices.push_back(v);
    for (std::int32_t next = at; next != NO_WALL; next = Beyond(v, at)) {
      at = next;
      chain.walls.push_back(at);
      chain.forward.push_back(plane_.walls[static_cast<std::size_t>(at)].fromVertex == v);
      v = OtherEnd(plane_.walls[static_cast<std::size_t>(at)], v);
      chain.vertices.push_back(v);
    }
    chain.end = v;
    for (const std::int32_t c : chain.walls) seen[static_cast<std::size_t>(c)] = true;
    return chain;
  }

  // The face between the two circles at a chain's end vertex v, reached by
  // wall `last`: the circle continuing first counter-clockwise after it, and
  // the face after that; none unless exactly the two circles go on there.
  struct Parting {
    std::int32_t firstCircle;
    std::int32_t face;
    // The walls going on, the first circle's first.
    std::array<std::int32_t, 2> walls;
  };
  std::optional<Parting> PartingAt(std::int32_t v, std::int32_t last,
                                   const WallCircles& pair) const {
    const auto vertex = static_cast<std::size_t>(v);
    if (counted_.start[vertex + 1] - counted_.start[vertex] != 3) return std::nullopt;
    std::size_t place = counted_.start[vertex];
    while (counted_.walls[place] != last) ++place;
    std::array<std::int32_t, 2> after{};
    for (std::size_t k = 1; k <= 2; ++k) {
      after[k - 1] = counted_.walls[counted_.start[vertex] +
                                    (place - counted_.start[vertex] + k) % 3];
    }
    const WallCircles& a = circles_[static_cast<std::size_t>(after[0])];
    const WallCircles& b = circles_[static_cast<std::size_t>(after[1])];
    const bool single = a.second == NO_CIRCLE && !a.other && b.second == NO_CIRCLE && !b.other;
    const bool ofPair = (a.first == pair.first && b.first == pair.second) ||
                        (a.first == pair.second && b.first == pair.first);
    if (!single || !ofPair) return std::nullopt;
    const Wall& w = plane_.walls[static_cast<std::size_t>(after[0])];
    return Parting{a.first, w.fromVertex == v ? w.leftFace : w.rightFace, after};
  }

 private:
  static constexpr std::int32_t NO_WALL = -1;

  // The doubled wall that goes on from `at` through vertex v, where the
  // chain passes straight through (v has no other counted wall).
  std::int32_t Beyond(std::int32_t v, std::int32_t at) const {
    const auto vertex = static_cast<std::size_t>(v);
    if (counted_.start[vertex + 1] - counted_.start[vertex] != 2) return NO_WALL;
    const std::int32_t a = counted_.walls[counted_.start[vertex]];
    const std::int32_t next = a == at ? counted_.walls[counted_.start[vertex] + 1] : a;
    const WallCircles& c = circles_[static_cast<std::size_t>(next)];
    return Doubled(c) && SamePair(c, circles_[static_cast<std::size_t>(at)]) ? next : NO_WALL;
  }

  const Subdivision& plane_;
  const std::vector<WallCircles>& circles_;
  Counted counted_;
};

}  // namespace

void WallCircles::Add(std::int32_t circle) {
  if (circle == NO_CIRCLE) {
    other = true;
  } else if (first == NO_CIRCLE || first == circle) {
    first = circle;
  } else if (second == NO_CIRCLE || second == circle) {
    second = circle;
  } else {
    other = true;
  }
}

std::optional<OpenedPlane> OpenPinches(const Subdivision& plane, const std::vector<bool>& counts,
                                       const std::vector<std::int32_t>& faceOf,
                                       const std::vector<WallCircles>& circles) {
  const Opener opener(plane, counts, circles);
  std::vector<bool> seen(plane.walls.size(), false);
  OpenedPlane opened{plane.vertices, plane.walls, {}, {}, counts};
  // New counted walls around the vertices of opened chains, and around the
  // vertices added for them.
  std::vector<std::vector<std::int32_t>> aroundNew;
  std::vector<bool> changed(plane.vertices.size(), false);
  const auto setAround = [&](std::int32_t v, std::vector<std::int32_t> walls) {
    const auto vertex = static_cast<std::size_t>(v);
    if (vertex < changed.size()) changed[vertex] = true;
    if (aroundNew.size() <= vertex) aroundNew.resize(vertex + 1);
    aroundNew[vertex] = std::move(walls);
  };
  for (std::size_t w = 0; w < plane.walls.size(); ++w) {
    if (seen[w] || !counts[w] || !Doubled(circles[w])) continue;
    const std::optional<Chain> chain = opener.ChainThrough(static_cast<std::int32_t>(w), seen);
    if (!chain) continue;
    const WallCircles& pair = circles[w];
    // Leaving the start, the circle on the left goes on first after the
    // chain; arriving at the end, the circle on the right does.
    const auto left = opener.PartingAt(chain->start, chain->walls.front(), pair);
    const auto right = opener.PartingAt(chain->end, chain->walls.back(), pair);
    if (!left || !right || left->firstCircle == right->firstCircle ||
        faceOf[static_cast<std::size_t>(left->face)] != faceOf[static_cast<std::size_t>(right->face)]) {
      continue;
    }
    // The left circle keeps the chain's walls and vertices; the right one
    // gets copies of both, so that the two circles no longer meet.
    const std::int32_t between = left->face;
    std::vector<std::int32_t> copies;
    for (std::size_t k = 0; k < chain->walls.size(); ++k) {
      const auto c = static_cast<std::size_t>(chain->walls[k]);
      Wall copy = plane.walls[c];
      if (chain->forward[k]) {
        opened.walls[c].rightFace = between;
        copy.leftFace = between;
      } else {
        opened.walls[c].leftFace = between;
        copy.rightFace = between;
      }
      copies.push_back(static_cast<std::int32_t>(opened.walls.size()));
      opened.walls.push_back(copy);
      opened.counts.push_back(true);
    }
    std::vector<std::int32_t> twins;
    for (const std::int32_t v : chain->vertices) {
      twins.push_back(static_cast<std::int32_t>(opened.vertices.size()));
      opened.vertices.push_back(plane.vertices[static_cast<std::size_t>(v)]);
    }
    for (std::size_t k = 0; k < copies.size(); ++k) {
      Wall& copy = opened.walls[static_cast<std::size_t>(copies[k])];
      copy.fromVertex = twins[chain->forward[k] ? k : k + 1];
      copy.toVertex = twins[chain->forward[k] ? k + 1 : k];
    }
    // The right circle's walls going on start at the twins of the ends.
    const std::int32_t startOn = left->walls[1];
    const std::int32_t endOn = right->walls[0];
    for (const auto& [wall, from, to] :
         {std::tuple(startOn, chain->start, twins.front()), std::tuple(endOn, chain->end, twins.back())}) {
      Wall& on = opened.walls[static_cast<std::size_t>(wall)];
      (on.fromVertex == from ? on.fromVertex : on.toVertex) = to;
    }
    const std::size_t last = chain->walls.size() - 1;
    setAround(chain->start, {chain->walls.front(), left->walls[0]});
    setAround(twins.front(), {copies.front(), startOn});
    setAround(chain->end, {chain->walls.back(), right->walls[1]});
    setAround(twins.back(), {copies.back(), endOn});
    for (std::size_t k = 1; k <= last; ++k) {
      setAround(chain->vertices[k], {chain->walls[k - 1], chain->walls[k]});
      setAround(twins[k], {copies[k - 1], copies[k]});
    }
  }
  if (opened.walls.size() == plane.walls.size()) return std::nullopt;
  opened.aroundStart.assign(opened.vertices.size() + 1, 0);
  for (std::size_t v = 0; v < opened.vertices.size(); ++v) {
    if (v < changed.size() && !changed[v]) {
      opened.around.insert(opened.around.end(),
                           plane.around.begin() + static_cast<std::ptrdiff_t>(plane.aroundStart[v]),
                           plane.around.begin() + static_cast<std::ptrdiff_t>(plane.aroundStart[v + 1]));
    } else {
      opened.around.insert(opened.around.end(), aroundNew[v].begin(), aroundNew[v].end());
    }
    opened.aroundStart[v + 1] = opened.around.size();
  }
  return opened;
}

}  // namespace kanvo4::faces
