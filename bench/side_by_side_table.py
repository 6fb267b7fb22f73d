#!/usr/bin/env python3
"""Reads the probe's outputs (NAME.ROUND files, and NAME.ROUND.ld.PID, the dynamic loader's
statistics) and prints the side-by-side table."""
import glob
import math
import os
import statistics
import sys

PROGRAMS = ["zonalume", "xclock", "floor", "baseline", "baseline2"]
# The first paints after the start are the start-up's, not the tick's.
SETTLE_SECONDS = 2.0


def loader_cycles(path):
    """The dynamic loader's total start-up time in TSC cycles, from the program's statistics
    file (the one that holds them: a program may start others)."""
    for name in sorted(glob.glob(path + ".ld.*")):
        with open(name) as f:
            for line in f:
                if "total startup time in dynamic loader:" in line:
                    return float(line.split(":")[-1].split()[0])
    return None


def read(path):
    values, paints = {}, []
    with open(path) as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == "paint":
                paints.append(float(value))
            elif key:
                values[key] = float(value)
    cycles = loader_cycles(path)
    if cycles is not None and values.get("tsc_per_ms", 0) > 0:
        values["loader_ms"] = cycles / values["tsc_per_ms"]
    return values, paints


def tick_figures(paint_lists):
    """Lateness after the whole second (ms) of each steady paint, and the early, skipped and
    doubled counts, over every round."""
    late, early, skipped, doubled = [], 0, 0, 0
    for paints in paint_lists:
        if not paints:
            continue
        steady = [t for t in paints if t >= paints[0] + SETTLE_SECONDS]
        shown = {}
        for t in steady:
            frac = t - math.floor(t)
            if frac < 0.5:
                late.append(frac * 1000)
                second = math.floor(t)
            else:  # before the second it was meant for
                early += 1
                second = math.floor(t) + 1
            shown[second] = shown.get(second, 0) + 1
        if shown:
            first, last = min(shown), max(shown)
            skipped += sum(1 for s in range(first, last + 1) if s not in shown)
            doubled += sum(1 for n in shown.values() if n > 1)
    return late, early, skipped, doubled


def percentile(values, p):
    if not values:
        return float("nan")
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def main():
    out = sys.argv[1]
    data = {p: [] for p in PROGRAMS}
    for name in sorted(os.listdir(out)):
        program, _, rest = name.partition(".")
        if program in data and rest.isdigit():
            values, paints = read(os.path.join(out, name))
            if "vmhwm_kb" in values:
                data[program].append((values, paints))
    programs = [p for p in PROGRAMS if data[p]]
    rows = [
        ("peak RSS (VmHWM), MB", "vmhwm_kb", 1 / 1024),
        ("anonymous memory (RssAnon), MB", "rssanon_kb", 1 / 1024),
        ("shared objects loaded", "objects", 1),
        ("dynamic loader before main, ms", "loader_ms", 1),
        ("program CPU until the time is visible, ms", "painted_cpu_ms", 1),
        ("anonymous memory growth while ticking, KB", "rssanon_growth_kb", 1),
        ("CPU per minute, ms", "cpu_ms_per_min", 1),
        ("damaged pixels per tick (median of the round's ticks)", "tick_px", 1),
        ("X server CPU per minute, nothing watching, ms", "server_cpu_ms_per_min", 1),
        ("program CPU per minute, nothing watching, ms", "quiet_cpu_ms_per_min", 1),
        ("program + X server CPU per minute, ms", "both_cpu_ms_per_min", 1),
        ("wake-ups per minute", "wakeups_per_min", 1),
        ("exec to window mapped, ms", "mapped_ms", 1),
        ("exec to first painted frame (the time visible), ms", "painted_ms", 1),
        ("pointer rested to tooltip mapped, ms", "tooltip_ms", 1),
        ("peak RSS after the first tooltip, MB", "hover_vmhwm_kb", 1 / 1024),
        ("anonymous memory after the first tooltip, MB", "hover_rssanon_kb", 1 / 1024),
        ("shared objects loaded after the first tooltip", "hover_objects", 1),
    ]
    print("rounds: " + ", ".join(f"{p} {len(data[p])}" for p in programs))
    print()
    print("| figure | " + " | ".join(programs) + " | zonalume / floor | zonalume / xclock |")
    print("|---|" + "---|" * (len(programs) + 2))
    for label, key, scale in rows:
        cells, medians = [], {}
        for p in programs:
            vals = [v[key] * scale for v, _ in data[p] if key in v and v[key] >= 0]
            if not vals:
                cells.append("-")
                continue
            medians[p] = statistics.median(vals)
            cells.append(f"{medians[p]:.2f} ({min(vals):.2f}-{max(vals):.2f})")
        ratios = []
        for ref in ("floor", "xclock"):
            ok = "zonalume" in medians and medians.get(ref)
            ratios.append(f"{medians['zonalume'] / medians[ref]:.2f}" if ok else "-")
        print(f"| {label} | " + " | ".join(cells) + " | " + " | ".join(ratios) + " |")
    ticks = {p: tick_figures([paints for _, paints in data[p]]) for p in programs}
    for label, fn in [
        ("paint after the second, p50 ms", lambda t: f"{percentile(t[0], 50):.2f}"),
        ("paint after the second, p99 ms", lambda t: f"{percentile(t[0], 99):.2f}"),
        ("paint after the second, max ms", lambda t: f"{max(t[0]) if t[0] else float('nan'):.2f}"),
        ("paints counted", lambda t: f"{len(t[0]) + t[1]}"),
        ("early, skipped, doubled", lambda t: f"{t[1]}, {t[2]}, {t[3]}"),
    ]:
        print(f"| {label} | " + " | ".join(fn(ticks[p]) for p in programs) + " | | |")
    print()
    print("cells: median (min-max) over the rounds; paint figures pool every steady paint of "
          "every round (from 2 s after the first paint). The X server's CPU and the program's "
          "'nothing watching' CPU are counted over the same seconds after the probe has left "
          "the server (openbox stays connected).")


main()
