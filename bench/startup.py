#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up as a user waits for it: Lumetra against two bare Qt windows of its size,
one with a fixed count of controls (5 radio buttons, 3 sliders, 40 labels, 20 line edits,
a tab widget of 8 pages) and one with the same widgets as Lumetra's window, each
started as its own process on the X display of $DISPLAY, in turn, timed from the start of the process to its first mapped window
(the start message), and its peak resident size (VmHWM) read once the main window is
shown. Prints every run, the medians and the ratios. A benchmark: it never fails on a
figure. Run it through tools/startup-bench.sh, which provides the virtual screen."""

import argparse
import os
import re
import statistics
import subprocess
import sys


def run(probe, program):
    out = subprocess.run([probe, "--"] + program, capture_output=True, text=True, check=False)
    m = re.search(r"first_window_ms=([-\d.]+) main_window_ms=([-\d.]+) vmhwm_kib=(-?\d+) cpu_ms=([\d.]+)",
                  out.stdout)
    if out.returncode != 0 or not m:
        sys.exit(f"{' '.join(program)} did not show its windows: {out.stdout}{out.stderr}")
    return float(m.group(1)), float(m.group(2)), int(m.group(3)) / 1024.0, float(m.group(4))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="build folder (default: build)")
    parser.add_argument("--pairs", type=int, default=9, help="runs of each program, in turn (at least 7)")
    args = parser.parse_args()
    pairs = max(7, args.pairs)
    bare = os.path.join(args.build, "bench", "bare_window")
    programs = {"lumetra": [os.path.join(args.build, "lumetra")],
                "bare": [bare],
                "same": [bare, "--same-widgets"]}
    probe = os.path.join(args.build, "bench", "startup_probe")

    for program in programs.values():  # one round to warm the file cache, not counted
        run(probe, program)
    results = {name: [] for name in programs}
    print(f"{'run':>3} {'program':>8} {'first window':>13} {'main window':>12} {'VmHWM':>10} {'CPU time':>10}")
    for i in range(pairs):
        for name, program in programs.items():
            first, main_window, hwm, cpu = run(probe, program)
            results[name].append((first, main_window, hwm, cpu))
            print(f"{i + 1:>3} {name:>8} {first:>10.1f} ms {main_window:>9.1f} ms {hwm:>6.1f} MiB {cpu:>7.1f} ms",
                  flush=True)

    def median(name, k):
        return statistics.median(r[k] for r in results[name])

    print()
    print("bare: the bare window with the fixed count of controls; same: with Lumetra's widgets")
    print(f"medians of {pairs} rounds        Lumetra       bare   ratio       same   ratio")
    for label, k, unit in (("process start to first window", 0, "ms"),
                           ("process start to main window", 1, "ms"),
                           ("peak resident size (VmHWM)", 2, "MiB"),
                           ("processor time, user + system", 3, "ms")):
        a, b, c = median("lumetra", k), median("bare", k), median("same", k)
        print(f"{label:<30} {a:>6.1f} {unit:<3} {b:>6.1f} {unit:<3}  {a / b:.2f} {c:>6.1f} {unit:<3}  {a / c:.2f}")


if __name__ == "__main__":
    main()
