"""Benchmark of the whole fill job: makes the figures, times the program,
the bare constrained triangulation and earcut, prints a Markdown table.

Run through scripts/bench, which builds the programs first.
"""

import argparse
import datetime
import os
import subprocess
import sys

import figures
import measure

# Where the figures and the program's runs go: build/bench/<figure>/.
FIGURE_ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                           "build", "bench")
# Figures of this many edges or more are run fewer times.
LARGE_EDGES = 500000


def parse_arguments():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true",
                        help="small figures (within 10,000 edges), one run each")
    parser.add_argument("--only", action="append", default=[], metavar="NAME",
                        help="only this figure (a name, or a prefix such as 'coastline'); "
                             "may be repeated or comma-separated")
    parser.add_argument("--runs", type=int, help="runs per figure (default 5, 3 for the largest)")
    parser.add_argument("--timeout", type=float, default=600.0,
                        help="seconds one run may take before it is stopped (default 600)")
    parser.add_argument("--budget", type=float, default=60.0,
                        help="no further run of the program or earcut is started once its "
                             "runs took this many seconds (default 60)")
    parser.add_argument("--keep", action="store_true",
                        help="keep the program's last jwc_temp.txt beside each figure")
    parser.add_argument("--check", action="store_true",
                        help="check the figures (crossings, rings, nesting) instead of timing them")
    parser.add_argument("--build", default="build/release", help="the release build folder")
    parser.add_argument("--list", action="store_true", help="list the figure names")
    return parser.parse_args()


def selected(only):
    names = [name for name, _, _ in figures.FIGURES]
    if not only:
        return names
    wanted = [w for item in only for w in item.split(",") if w]
    chosen = [n for n in names if any(n == w or n.startswith(w + "-") for w in wanted)]
    unknown = [w for w in wanted if not any(n == w or n.startswith(w + "-") for n in names)]
    if unknown:
        sys.exit(f"unknown figure: {', '.join(unknown)} (known: {', '.join(names)})")
    return chosen


# A stored colour table as a user has one, so that no run takes the path of
# a first run (which reports the missing table): fill colour red.
COLOUR_TABLE = "\r\n".join(["16777215"] * 15 + ["255"]) + "\r\n"


def write_figure(figure, folder):
    """temp.txt and a fixed Iro.txt in the figure's own folder."""
    os.makedirs(folder, exist_ok=True)
    output = os.path.join(folder, "jwc_temp.txt")
    if os.path.exists(output):
        os.remove(output)
    with open(os.path.join(folder, "Iro.txt"), "w", newline="") as f:
        f.write(COLOUR_TABLE)
    path = os.path.join(folder, "temp.txt")
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(figure.lines))
        f.write("\r\n")
    return path


def machine():
    model = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    try:
        commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True,
                                text=True).stdout.strip()
    except OSError:
        commit = ""
    cores = f"{os.cpu_count()} cores (nproc {len(os.sched_getaffinity(0))})"
    return (f"{datetime.date.today().isoformat()}, {cores}, {model}"
            + (f", kanvo4 at {commit}" if commit else ""))


def seconds_text(s):
    if s is None:
        return "-"
    return f"{s:.4f}" if s < 0.01 else f"{s:.3f}" if s < 10 else f"{s:.1f}"


def row(figure, edges, program, bare, earcut_seconds):
    if program.timed_out:
        fill = f"> {ARGS.timeout:g}"
    elif program.exit_status != 0:
        fill = ("refused" if program.exit_status == 1 else f"exit {program.exit_status}") + \
            f" after {seconds_text(program.refused_after)}"
    else:
        fill = seconds_text(program.seconds)
    ratio = "-"
    if program.seconds is not None and bare.seconds:
        ratio = f"{program.seconds / bare.seconds:.1f}"
    bare_text = seconds_text(bare.seconds) if bare.seconds is not None else (bare.message or "-")
    name = f"{figure.name}: {figure.description}"
    if figure.argument and figure.argument not in figure.description:
        name += f" at {figure.argument}"
    peak = f"{program.peak_mb:.0f}" if program.peak_mb else "-"
    return (f"| {name} | {edges:,} | {fill} | {peak} | {bare_text} | {ratio} | "
            f"{seconds_text(earcut_seconds)} |")


def bench(names):
    build = os.path.abspath(ARGS.build)
    program = os.path.join(build, "kanvo4")
    bare_program = os.path.join(build, "bench", "kanvo4_bare_triangulation")
    earcut = measure.load_earcut()
    rows = []
    for name in names:
        print(f"{name}: making the figure", file=sys.stderr, flush=True)
        figure = figures.make(name, ARGS.quick)
        folder = os.path.join(FIGURE_ROOT, name)
        temp_file = write_figure(figure, folder)
        print(f"{name}: {len(figure.lines):,} lines in {temp_file}", file=sys.stderr, flush=True)
        edges = figures.edge_count(figure)
        runs = ARGS.runs or (1 if ARGS.quick else (3 if edges >= LARGE_EDGES else 5))
        # The bare triangulation runs once, in its own process, before each
        # run of the program: a machine that speeds up or slows down during
        # the figure's runs moves both times alike, not only one of them.
        bare_runs = []
        filled = measure.time_program(
            program, folder, figure.argument, runs, ARGS.timeout, ARGS.budget,
            before_each=lambda: bare_runs.append(
                measure.time_bare(bare_program, temp_file, figure.argument, 1, ARGS.timeout)))
        bare = measure.median_bare(bare_runs)
        edges = bare.edges or edges
        print(f"{name}: {edges:,} edges, {bare.points:,} points, {bare.vertices:,} vertices, "
              f"bare triangulation {seconds_text(bare.seconds)} s", file=sys.stderr, flush=True)
        print(f"{name}: kanvo4 {seconds_text(filled.seconds)} s ({filled.runs} runs), "
              f"exit {filled.exit_status}" + (f" ({filled.message})" if filled.message else ""),
              file=sys.stderr, flush=True)
        output = os.path.join(folder, "jwc_temp.txt")
        if not ARGS.keep and os.path.exists(output):
            os.remove(output)
        earcut_seconds = None
        if earcut and figure.polygons is not None:
            earcut_seconds, earcut_runs, triangles = measure.time_earcut(
                earcut, figure.polygons, runs, ARGS.budget)
            print(f"{name}: earcut {seconds_text(earcut_seconds)} s ({earcut_runs} runs), "
                  f"{triangles:,} triangles", file=sys.stderr, flush=True)
        rows.append(row(figure, edges, filled, bare, earcut_seconds))
        del figure
    return rows, earcut is not None


def print_table(rows, have_earcut):
    print(f"Machine: {machine()}")
    runs = ("1 run each (--quick)" if ARGS.quick else
            f"median of {ARGS.runs} runs" if ARGS.runs and ARGS.runs > 1 else
            "1 run each" if ARGS.runs else
            f"median of 5 runs, 3 for figures of {LARGE_EDGES:,} edges or more")
    if "median" in runs:
        runs += f", fewer once the runs took {ARGS.budget:g} s"
    print(f"Times: {runs}; peak MB: the largest resident memory of the program's runs.")
    if not have_earcut:
        print("earcut: python3-mapbox-earcut is not installed.")
    print()
    print("| figure | edges | kanvo4 s | peak MB | bare CDT s | ratio | earcut s |")
    print("|---|--:|--:|--:|--:|--:|--:|")
    for line in rows:
        print(line)


def main():
    global ARGS
    ARGS = parse_arguments()
    names = selected(ARGS.only)
    if ARGS.list:
        print("\n".join(names))
        return
    if ARGS.check:
        import check
        for name in names:
            figure = figures.make(name, ARGS.quick)
            print(f"{name}: {figure.description}: {check.describe(figure)}", flush=True)
        return
    rows, have_earcut = bench(names)
    print_table(rows, have_earcut)


if __name__ == "__main__":
    main()
