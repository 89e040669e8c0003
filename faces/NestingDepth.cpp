#include "faces/NestingDepth.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "faces/UnionFind.h"

namespace kanvo4::faces {

namespace {

constexpr std::int32_t NOT_REACHED = -1;

// Lists of neighbours, one run per key, from pairs (key, neighbour), or
// (neighbour, key) when reversed. Placed by counting, in linear time; a
// neighbour may be listed twice, which the search below passes over.
struct Adjacency {
  std::vector<std::size_t> start;
  std::vector<std::size_t> items;

  Adjacency(std::size_t keys, const std::vector<std::pair<std::size_t, std::size_t>>& pairs,
            bool reversed)
      : start(keys + 1, 0), items(pairs.size()) {
    for (const auto& [first, second] : pairs) {
      ++start[(reversed ? second : first) + 1];
    }
    for (std::size_t k = 0; k < keys; ++k) {
      start[k + 1] += start[k];
    }
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& [first, second] : pairs) {
      const auto [key, item] = reversed ? std::pair(second, first) : std::pair(first, second);
      items[next[key]++] = item;
    }
  }
};

// The connected group of each wall, numbered from 0.
std::vector<std::size_t> GroupOfWalls(std::size_t vertexCount, const std::vector<Wall>& walls,
                                      std::size_t& groupCount) {
  UnionFind sets(vertexCount);
  for (const Wall& w : walls) {
    sets.Unite(static_cast<std::size_t>(w.fromVertex), static_cast<std::size_t>(w.toVertex));
  }
  constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::vector<std::size_t> number(vertexCount, NONE);
  std::vector<std::size_t> groups;
  groups.reserve(walls.size());
  groupCount = 0;
  for (const Wall& w : walls) {
    std::size_t& n = number[sets.Find(static_cast<std::size_t>(w.fromVertex))];
    if (n == NONE) {
      n = groupCount++;
    }
    groups.push_back(n);
  }
  return groups;
}

}  // namespace

// Breadth first from the unbounded face: a group first met from face R lies
// in R, and every other face it touches is one of its own, one level deeper.
std::vector<std::int32_t> NestingDepths(std::int32_t faceCount, std::int32_t vertexCount,
                                        const std::vector<Wall>& walls) {
  const auto faces = static_cast<std::size_t>(faceCount);
  std::size_t groupCount = 0;
  const std::vector<std::size_t> groups =
      GroupOfWalls(static_cast<std::size_t>(vertexCount), walls, groupCount);
  std::vector<std::pair<std::size_t, std::size_t>> faceGroup;
  faceGroup.reserve(2 * walls.size());
  for (std::size_t k = 0; k < walls.size(); ++k) {
    for (const std::int32_t face : {walls[k].leftFace, walls[k].rightFace}) {
      faceGroup.emplace_back(static_cast<std::size_t>(face), groups[k]);
    }
  }
  const Adjacency groupsOfFace(faces, faceGroup, false);
  const Adjacency facesOfGroup(groupCount, faceGroup, true);

  std::vector<std::int32_t> depth(faces, NOT_REACHED);
  std::vector<bool> groupPlaced(groupCount, false);
  std::vector<std::size_t> queue{0};
  depth[0] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t face = queue[head];
    for (std::size_t g = groupsOfFace.start[face]; g < groupsOfFace.start[face + 1]; ++g) {
      const std::size_t group = groupsOfFace.items[g];
      if (groupPlaced[group]) {
        continue;
      }
      groupPlaced[group] = true;
      for (std::size_t f = facesOfGroup.start[group]; f < facesOfGroup.start[group + 1]; ++f) {
        const std::size_t inner = facesOfGroup.items[f];
        if (depth[inner] == NOT_REACHED) {
          depth[inner] = depth[face] + 1;
          queue.push_back(inner);
        }
      }
    }
  }
  std::replace(depth.begin(), depth.end(), NOT_REACHED, 0);
  return depth;
}

}  // namespace kanvo4::faces
