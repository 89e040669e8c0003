"""Timing the program, the bare triangulation and earcut on one figure."""

import os
import signal
import statistics
import subprocess
import threading
import time
from dataclasses import dataclass


@dataclass
class ProgramRuns:
    seconds: float = None      # median wall time, None when it did not finish
    peak_mb: float = None      # the largest peak resident memory of the runs
    runs: int = 0
    refused_after: float = None  # seconds of a run that ended with an error
    exit_status: int = 0
    timed_out: bool = False
    message: str = ""


# GNU time reports the child's peak memory. The child is forked from that
# small program: forked from Python, its peak would start at Python's size.
TIME = "/usr/bin/time"


def run_once(command, folder, timeout):
    """Wall time, peak memory (kB) and exit status of one run of `command`
    in `folder`; the run is killed after `timeout` seconds."""
    peak_file = os.path.join(folder, "peak-kb.txt")
    with open(os.path.join(folder, "stderr.txt"), "wb") as errors:
        start = time.perf_counter()
        child = subprocess.Popen([TIME, "-f", "%M", "-o", peak_file] + command, cwd=folder,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=errors, start_new_session=True)
        # Killed only while not yet reaped, so never a recycled process id.
        lock = threading.Lock()
        state = {"ended": False, "killed": False}

        def expire():
            with lock:
                if not state["ended"]:
                    os.killpg(child.pid, signal.SIGKILL)
                    state["killed"] = True

        timer = threading.Timer(timeout, expire)
        timer.start()
        os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)
        stop = time.perf_counter()
        with lock:
            state["ended"] = True
        timer.cancel()
        child.wait()
    peak_kb = 0
    if os.path.exists(peak_file):
        with open(peak_file) as f:
            numbers = [int(t) for t in f.read().split() if t.isdigit()]
            peak_kb = numbers[-1] if numbers else 0
    return stop - start, peak_kb, child.returncode, state["killed"]


def time_program(program, folder, argument, runs, timeout, budget, before_each=None):
    """The fill job, `runs` times in a fresh process each, in `folder`
    (which holds temp.txt and Iro.txt); no further run is started once the
    runs took `budget` seconds. `before_each`, when given, is called before
    every run (the bare triangulation, so both see the machine alike)."""
    command = [program] + ([argument] if argument else [])
    result = ProgramRuns()
    times, peaks = [], []
    for _ in range(runs):
        if sum(times) > budget:
            break
        if before_each:
            before_each()
        output = os.path.join(folder, "jwc_temp.txt")
        if os.path.exists(output):
            os.remove(output)
        seconds, peak_kb, status, killed = run_once(command, folder, timeout)
        peaks.append(peak_kb / 1024.0)
        if killed:
            result.timed_out = True
            break
        if status != 0:
            result.exit_status = status
            result.refused_after = seconds
            with open(os.path.join(folder, "stderr.txt"), encoding="utf-8", errors="replace") as f:
                result.message = f.read().strip().replace("\n", " ")
            break
        times.append(seconds)
    result.peak_mb = max(peaks)
    result.runs = len(times)
    if times and not result.timed_out and result.exit_status == 0:
        result.seconds = statistics.median(times)
    return result


@dataclass
class BareRuns:
    seconds: float = None
    edges: int = 0
    points: int = 0
    vertices: int = 0
    message: str = ""


def time_bare(program, temp_file, argument, runs, timeout):
    """The bare constrained triangulation of the figure's segments: the
    median of `runs` bulk insertions, timed inside the program."""
    command = [program, "--runs", str(runs), temp_file] + ([argument] if argument else [])
    result = BareRuns()
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        result.message = f"over {timeout:g} s"
        return result
    if done.returncode != 0:
        result.message = done.stderr.strip() or f"exit status {done.returncode}"
        return result
    fields = dict(line.split(" ", 1) for line in done.stdout.splitlines() if " " in line)
    result.edges = int(fields["edges"])
    result.points = int(fields["points"])
    result.vertices = int(fields["vertices"])
    result.seconds = statistics.median(float(s) for s in fields["seconds"].split())
    return result


def median_bare(results):
    """One BareRuns of single runs: the median time, or the first failure."""
    if not results:
        return BareRuns(message="not run")
    failed = next((r for r in results if r.seconds is None), None)
    if failed:
        return failed
    combined = results[0]
    combined.seconds = statistics.median(r.seconds for r in results)
    return combined


def load_earcut():
    """Debian's python3-mapbox-earcut and numpy, or None where missing."""
    try:
        import mapbox_earcut
        import numpy
    except ImportError:
        return None
    return mapbox_earcut, numpy


def time_earcut(earcut, polygons, runs, budget):
    """Median seconds to cut every polygon (outer ring and its holes) with
    earcut, the runs made (none started once they took `budget` seconds)
    and the triangles of the last run. The arrays are made before the clock
    starts; one call per polygon."""
    mapbox_earcut, numpy = earcut
    prepared = []
    for rings in polygons:
        flat = [v for ring in rings for v in ring]
        ends, end = [], 0
        for ring in rings:
            end += len(ring) // 2
            ends.append(end)
        prepared.append((numpy.array(flat, dtype=numpy.float64).reshape(-1, 2),
                         numpy.array(ends, dtype=numpy.uint32)))
    triangulate = mapbox_earcut.triangulate_float64
    times, triangles = [], 0
    for _ in range(runs):
        if sum(times) > budget:
            break
        start = time.perf_counter()
        results = [triangulate(vertices, ends) for vertices, ends in prepared]
        times.append(time.perf_counter() - start)
        triangles = sum(len(r) for r in results) // 3
    return statistics.median(times), len(times), triangles
