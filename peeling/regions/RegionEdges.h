#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Edge.h"

namespace kanvo4 {

// The list operations region preparation and hole bridging are built from.
// Lists keep the order of their remaining edges; earlier candidates win.

// Every pair of non-neighbouring vertices of a head-to-tail boundary, as
// ordered diagonals, by the first vertex, then the second.
void MakeDiagonals(const std::vector<Edge>& boundary, std::vector<Edge>& candidates);

// One segment from every vertex of the first chain to every distinct vertex
// of the second; both chains must still run head to tail.
void MakeBridges(const std::vector<Edge>& from, const std::vector<Edge>& to,
                 std::vector<Edge>& bridges);

// Puts every edge's smaller end first.
void OrientEdges(std::vector<Edge>& edges);

void AppendEdges(std::vector<Edge>& target, const std::vector<Edge>& source);

// Drops the candidates that properly cross a reference edge; with the list
// as its own reference, a later candidate gives way to an earlier one.
// Both lists oriented.
void RemoveCrossing(const std::vector<Edge>& reference, std::vector<Edge>& candidates);

// Mode 2 drops the candidates that lie on a reference's line and reach past
// both its ends; mode 1 (the list against itself) also drops repeats.
void RemoveCovering(const std::vector<Edge>& reference, std::vector<Edge>& candidates, int mode);

// Keeps the candidates whose middle point lies inside the filled area of a
// loop of `loopKind` by ray parity against the oriented boundary.
void KeepByRayParity(const std::vector<Edge>& boundary, std::vector<Edge>& candidates,
                     std::int32_t loopKind);

}  // namespace kanvo4
