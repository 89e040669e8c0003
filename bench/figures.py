"""The benchmark figures, made the same on every run.

Each figure gives the text of temp.txt, the run argument, and for figures of
closed rings only the polygons as earcut takes them: an outer ring followed
by its holes, each ring a flat list x0, y0, x1, y1, ...
"""

import math
from dataclasses import dataclass, field

from splitmix64 import SplitMix64

# Coordinates stay within the tolerance grid's range (about 214,748
# units each way) and are written with six decimals at most.
SCALE = 80000.0


@dataclass
class Figure:
    name: str
    description: str
    argument: str = ""
    lines: list = field(default_factory=list)      # temp.txt lines, no line ends
    polygons: list = None                          # for earcut; None: not rings


def decimal(v):
    """A plain decimal of at most six places, as the CAD program writes."""
    text = f"{v:.6f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def rounded(v):
    return float(decimal(v))


def ring_lines(ring):
    """The lines of a closed ring, given as a flat list of rounded coordinates."""
    n = len(ring) // 2
    texts = [decimal(v) for v in ring]
    return [f"{texts[2 * i]} {texts[2 * i + 1]} {texts[2 * ((i + 1) % n)]} {texts[2 * ((i + 1) % n) + 1]}"
            for i in range(n)]


# --- Coastline -------------------------------------------------------------

def fractal_noise(rng, n, roughness=0.7):
    """n values around a closed curve, in [-1, 1]: periodic midpoint
    displacement, each halving of the step with 2^-roughness of the
    previous amplitude, sampled at n even steps."""
    values = [rng.uniform(-1.0, 1.0) for _ in range(4)]
    amplitude = 0.5
    while len(values) < n:
        finer = []
        count = len(values)
        for i in range(count):
            a = values[i]
            b = values[(i + 1) % count]
            finer.append(a)
            finer.append(0.5 * (a + b) + amplitude * rng.uniform(-1.0, 1.0))
        values = finer
        amplitude *= 2.0 ** -roughness
    count = len(values)
    sampled = []
    for i in range(n):
        t = i * count / n
        k = int(t)
        f = t - k
        sampled.append(values[k] * (1.0 - f) + values[(k + 1) % count] * f)
    peak = max(abs(v) for v in sampled) or 1.0
    return [v / peak for v in sampled]


@dataclass
class Ring:
    cx: float
    cy: float
    radius: float      # the ring lies between radius * (1 - wiggle) and radius * (1 + wiggle)
    wiggle: float
    corners: int = 0

    def outer(self):
        return self.radius * (1.0 + self.wiggle)

    def inner(self):
        return self.radius * (1.0 - self.wiggle)


def ring_points(rng, ring):
    """A closed ring around its centre: one corner at each of `corners`
    evenly spaced angles, its distance perturbed by fractal noise. Star-shaped
    around the centre with a positive radius, so it is simple."""
    noise = fractal_noise(rng, ring.corners)
    phase = rng.uniform(0.0, 2.0 * math.pi)
    points = []
    for i, v in enumerate(noise):
        angle = phase + 2.0 * math.pi * i / ring.corners
        r = ring.radius * (1.0 + ring.wiggle * v)
        points.append(rounded(ring.cx + r * math.cos(angle)))
        points.append(rounded(ring.cy + r * math.sin(angle)))
    return points


def place(rng, placed, radius_range, where, tries=100000):
    """A ring centre and radius whose outer disc is free of the placed ones
    and passes `where`."""
    for _ in range(tries):
        radius = rng.uniform(*radius_range)
        ring = Ring(0.0, 0.0, radius, 0.3)
        ring.cx = rng.uniform(-2.2 * SCALE, 2.2 * SCALE)
        ring.cy = rng.uniform(-2.2 * SCALE, 2.2 * SCALE)
        if not where(ring):
            continue
        if all(math.hypot(ring.cx - o.cx, ring.cy - o.cy) > 1.05 * (ring.outer() + o.outer())
               for o in placed):
            return ring
    raise RuntimeError("no room left for a ring")


def share_corners(rings, total, main_share=0.5, least=16):
    """Half the corners to the main land, the rest by ring size."""
    rings[0].corners = int(total * main_share)
    rest = total - rings[0].corners
    weight = sum(r.radius for r in rings[1:])
    for r in rings[1:]:
        r.corners = max(least, int(rest * r.radius / weight))
    rings[0].corners += total - sum(r.corners for r in rings)


def coastline(total, seed=1):
    """Main land with lakes, islands in some lakes, and islands off the coast:
    all rings simple, disjoint and not touching, `total` corners in all."""
    rng = SplitMix64(seed)
    lakes = max(2, round(math.sqrt(total) / 10))
    islands = 2 * lakes
    lake_islands = lakes // 2
    land = Ring(0.0, 0.0, SCALE, 0.25)
    placed = []
    lake_rings = []
    for _ in range(lakes):
        ring = place(rng, placed, (0.12 * SCALE / math.sqrt(lakes), 0.25 * SCALE / math.sqrt(lakes)),
                     lambda r: math.hypot(r.cx, r.cy) + r.outer() < 0.97 * land.inner())
        placed.append(ring)
        lake_rings.append(ring)
    island_rings = []
    for _ in range(islands):
        ring = place(rng, placed, (0.2 * SCALE / math.sqrt(islands), 0.4 * SCALE / math.sqrt(islands)),
                     lambda r: math.hypot(r.cx, r.cy) - r.outer() > 1.03 * land.outer())
        placed.append(ring)
        island_rings.append(ring)
    inner_rings = [Ring(lake.cx, lake.cy, 0.45 * lake.inner(), 0.3) for lake in lake_rings[:lake_islands]]
    rings = [land] + lake_rings + island_rings + inner_rings
    share_corners(rings, total)
    points = [ring_points(rng, r) for r in rings]
    figure = Figure(
        "coastline",
        f"coastline of {total:,} corners: 1 land, {lakes} lakes, {islands} islands, "
        f"{lake_islands} in lakes")
    for ring in points:
        figure.lines.extend(ring_lines(ring))
    land_points = points[0]
    lake_points = points[1:1 + lakes]
    figure.polygons = [[land_points] + lake_points]
    figure.polygons += [[p] for p in points[1 + lakes:]]
    return figure


# --- Other figures ---------------------------------------------------------

def squares(count):
    """`count` unit squares apart from each other, in rows."""
    side = math.isqrt(count)
    figure = Figure("squares", f"{count:,} separate squares")
    figure.polygons = []
    for k in range(count):
        x, y = 2 * (k % side), 2 * (k // side)
        ring = [x, y, x + 1, y, x + 1, y + 1, x, y + 1]
        figure.lines.extend(ring_lines(ring))
        figure.polygons.append([[float(v) for v in ring]])
    return figure


def circle_chords(cx, cy, r, pieces):
    """The corners of a circle cut into `pieces` chords, as the program cuts it."""
    ring = []
    for i in range(pieces):
        angle = math.radians(i * 360.0 / pieces)
        ring += [cx + r * math.cos(angle), cy + r * math.sin(angle)]
    return ring


def plate(holes, factor=8):
    """A rectangular plate with round holes in rows, filled at /W<factor>."""
    columns = math.isqrt(holes * 8 // 5) or 1
    rows = -(-holes // columns)
    pitch, radius = 10.0, 3.0
    width, height = columns * pitch + 10.0, rows * pitch + 10.0
    outline = [0.0, 0.0, width, 0.0, width, height, 0.0, height]
    figure = Figure("plate", f"plate with {holes:,} round holes", f"/W{factor}")
    figure.lines.extend(ring_lines(outline))
    hole_rings = []
    for k in range(holes):
        cx = 10.0 + pitch * (k % columns)
        cy = 10.0 + pitch * (k // columns)
        figure.lines.append(f"ci {decimal(cx)} {decimal(cy)} {decimal(radius)}")
        hole_rings.append(circle_chords(cx, cy, radius, 4 * factor))
    figure.polygons = [[outline] + hole_rings]
    return figure


def circle(factor=1000):
    figure = Figure("circle", f"one circle at /W{factor}", f"/W{factor}")
    figure.lines.append("ci 0 0 100")
    figure.polygons = [[circle_chords(0.0, 0.0, 100.0, 4 * factor)]]
    return figure


def star(corners, seed=2):
    """A random star polygon: angles random but sorted (one in each of
    `corners` equal sectors, at least a tenth of a sector apart, so no two
    corners nearly meet), one random radius per corner. Simple."""
    rng = SplitMix64(seed)
    ring = []
    for i in range(corners):
        angle = 2.0 * math.pi * (i + 0.05 + 0.9 * rng.unit()) / corners
        r = SCALE * rng.uniform(0.1, 1.0)
        ring += [rounded(r * math.cos(angle)), rounded(r * math.sin(angle))]
    figure = Figure("star", f"random star polygon of {corners:,} corners")
    figure.lines.extend(ring_lines(ring))
    figure.polygons = [[ring]]
    return figure


def grid(count):
    """`count` horizontal and `count` vertical lines, each crossing all the others."""
    figure = Figure("grid", f"grid of {count:,} by {count:,} crossing lines")
    end = count + 1
    for i in range(1, end):
        figure.lines.append(f"0 {i} {end} {i}")
        figure.lines.append(f"{i} 0 {i} {end}")
    return figure


def edge_count(figure):
    """Lines and circle chords, where the program cannot be asked."""
    factor = int(figure.argument[2:]) if figure.argument.startswith("/W") else 1
    return sum(4 * factor if line.startswith("ci ") else 1 for line in figure.lines)


# Name, maker at full size, maker at --quick size (within today's limit of
# 10,000 edges, so that a quick run works on every build).
FIGURES = [
    ("coastline-10k", lambda: coastline(10000), lambda: coastline(1000)),
    ("coastline-100k", lambda: coastline(100000), lambda: coastline(3000)),
    ("coastline-1m", lambda: coastline(1000000), lambda: coastline(10000)),
    ("squares", lambda: squares(250000), lambda: squares(2500)),
    ("plate", lambda: plate(1000), lambda: plate(100)),
    ("circle", lambda: circle(1000), lambda: circle(1000)),
    ("star", lambda: star(100000), lambda: star(5000)),
    ("grid", lambda: grid(1000), lambda: grid(50)),
]


def make(name, quick):
    for figure_name, full, small in FIGURES:
        if figure_name == name:
            figure = (small if quick else full)()
            figure.name = name
            return figure
    raise KeyError(name)
