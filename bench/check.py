"""Checks that a figure is what it says: which of its edges cross or touch,
and for closed rings how many there are and how deep each lies.

Coordinates are multiples of 10^-6, so they are taken as integers in
millionths and every test is exact.
"""

import math
from collections import defaultdict

import figures


def units(text):
    return round(float(text) * 1000000)


def segments_of(figure):
    """The figure's lines, and each circle cut into the chords of its /W factor."""
    factor = int(figure.argument[2:]) if figure.argument.startswith("/W") else 1
    result = []
    for line in figure.lines:
        tokens = line.split()
        if tokens[0] == "ci":
            cx, cy, r = (float(t) for t in tokens[1:4])
            ring = figures.circle_chords(cx, cy, r, 4 * factor)
            ring = [units(figures.decimal(v)) for v in ring]
            n = len(ring) // 2
            for i in range(n):
                j = (i + 1) % n
                result.append(((ring[2 * i], ring[2 * i + 1]), (ring[2 * j], ring[2 * j + 1])))
        else:
            x1, y1, x2, y2 = (units(t) for t in tokens)
            result.append(((x1, y1), (x2, y2)))
    return result


def orient(a, b, c):
    d = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return (d > 0) - (d < 0)


def on_segment(a, b, p):
    return min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= p[1] <= max(a[1], b[1])


def meet(s, t):
    """Whether two segments share a point other than one common end."""
    (a, b), (c, d) = s, t
    shared = {a, b} & {c, d}
    if len(shared) == 2:
        return True
    if shared:
        # Touching at a common end is fine unless they run on together.
        p = shared.pop()
        u = b if a == p else a
        v = d if c == p else c
        return orient(p, u, v) == 0 and (u[0] - p[0]) * (v[0] - p[0]) + (u[1] - p[1]) * (v[1] - p[1]) > 0
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    if o1 != o2 and o3 != o4 and 0 not in (o1, o2, o3, o4):
        return True
    return ((o1 == 0 and on_segment(a, b, c)) or (o2 == 0 and on_segment(a, b, d)) or
            (o3 == 0 and on_segment(c, d, a)) or (o4 == 0 and on_segment(c, d, b)))


def meeting_pairs(segments):
    """Pairs of segments that cross, touch or overlap: a grid of cells about
    twice the mean segment long, each pair tested in the cells both cover."""
    mean = sum(math.dist(a, b) for a, b in segments) / max(1, len(segments))
    cell = max(1, int(2 * mean))
    cells = defaultdict(list)
    for k, (a, b) in enumerate(segments):
        for i in range(min(a[0], b[0]) // cell, max(a[0], b[0]) // cell + 1):
            for j in range(min(a[1], b[1]) // cell, max(a[1], b[1]) // cell + 1):
                cells[(i, j)].append(k)
    found = set()
    for members in cells.values():
        for x in range(len(members)):
            for y in range(x + 1, len(members)):
                pair = (members[x], members[y])
                if pair not in found and meet(segments[pair[0]], segments[pair[1]]):
                    found.add(pair)
    return found


def rings_of(segments):
    """The closed rings, when every corner joins exactly two segments."""
    neighbours = defaultdict(list)
    for a, b in segments:
        neighbours[a].append(b)
        neighbours[b].append(a)
    if any(len(n) != 2 for n in neighbours.values()):
        return None
    seen, rings = set(), []
    for start in neighbours:
        if start in seen:
            continue
        ring, previous, here = [], None, start
        while here not in seen:
            seen.add(here)
            ring.append(here)
            a, b = neighbours[here]
            previous, here = here, (b if a == previous else a)
        rings.append(ring)
    return rings


def inside(point, ring):
    """Even-odd test; the point is on no ring."""
    x, y = point
    result = False
    n = len(ring)
    for i in range(n):
        (x1, y1), (x2, y2) = ring[i], ring[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if (x - x1) * (y2 - y1) * (1 if y2 > y1 else -1) < (y - y1) * (x2 - x1) * (1 if y2 > y1 else -1):
                result = not result
    return result


def depths(rings):
    """How many other rings hold each ring (bounding boxes first)."""
    boxes = [(min(p[0] for p in r), min(p[1] for p in r), max(p[0] for p in r), max(p[1] for p in r))
             for r in rings]
    counts = defaultdict(int)
    for k, ring in enumerate(rings):
        p = ring[0]
        depth = 0
        for m, other in enumerate(rings):
            box = boxes[m]
            if m != k and box[0] <= p[0] <= box[2] and box[1] <= p[1] <= box[3] and inside(p, other):
                depth += 1
        counts[depth] += 1
    return dict(sorted(counts.items()))


def describe(figure):
    segments = segments_of(figure)
    pairs = meeting_pairs(segments)
    text = f"{len(segments):,} edges, {len(pairs):,} pairs crossing or touching"
    rings = rings_of(segments)
    if rings is None:
        return text + ", not all closed rings"
    per_depth = ", ".join(f"{n} at depth {d}" for d, n in depths(rings).items())
    return text + f", {len(rings):,} rings ({per_depth})"
