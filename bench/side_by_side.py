#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the benchmarks (bench).
#
# Two benchmark binaries (zol_bench of two commits, say) run alternately with
# the same filter, three runs each by default, and the medians of their runs'
# medians per row with the lowest and highest, the ratio of the second to the
# first, the processor time, and the paired ratios (program / Qt alone). The
# 1-minute load is printed before every run: figures taken minutes apart on
# this machine cannot be compared, figures taken in turn can.
#
#   bench/side_by_side.py [--runs N] FILTER OLD_BINARY NEW_BINARY
import argparse
import os
import statistics
import subprocess
import sys
import tempfile


def run(binary, filter_, tsv):
    env = dict(os.environ, ZOL_BENCH_TSV=tsv, QT_QPA_PLATFORM="offscreen")
    subprocess.run([binary, f"--benchmark_filter={filter_}"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = {}
    with open(tsv, encoding="utf-8") as lines:
        for line in lines:
            field = line.rstrip("\n").split("\t")
            if field[1] == "error":
                sys.exit(f"{binary}: {field[0]}: {field[2] if len(field) > 2 else ''}")
            name = field[0].split("/iterations")[0]
            # median, processor time, paired ratio
            rows[name] = (float(field[2]), float(field[4]), float(field[6]))
    return rows


def spread(values, digits):
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}-{max(values):.{digits}f})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("filter")
    parser.add_argument("old")
    parser.add_argument("new")
    given = parser.parse_args()
    runs = {given.old: [], given.new: []}
    with tempfile.TemporaryDirectory() as work:
        for turn in range(given.runs):
            for binary in (given.old, given.new):
                load = open("/proc/loadavg", encoding="ascii").read().split()[0]
                print(f"run {turn + 1} {binary} (load {load})", file=sys.stderr, flush=True)
                runs[binary].append(run(binary, given.filter, os.path.join(work, "run.tsv")))
    names = sorted({name for results in runs.values() for result in results for name in result})
    print(f"{'row':32} {'old median (range), ms':>26} {'new':>26} {'new/old':>8} "
          f"{'cpu new/old':>12}  paired old / new")
    for name in names:
        old = [result[name] for result in runs[given.old] if name in result]
        new = [result[name] for result in runs[given.new] if name in result]
        if not old or not new:
            continue
        ratio = statistics.median(v[0] for v in new) / statistics.median(v[0] for v in old)
        old_cpu = statistics.median(v[1] for v in old)
        cpu = statistics.median(v[1] for v in new) / old_cpu if old_cpu > 0 else float("nan")
        paired = ""
        if all(v[2] > 0 for v in old + new):
            paired = f"  {spread([v[2] for v in old], 2)} / {spread([v[2] for v in new], 2)}"
        print(f"{name:32} {spread([v[0] for v in old], 3):>26} {spread([v[0] for v in new], 3):>26} "
              f"{ratio:8.2f} {cpu:12.2f}{paired}")


if __name__ == "__main__":
    main()
