#!/usr/bin/env python3
"""Sums up render_bench's played levels from scripts/bench_ab.sh output (stdin or a file):
per build and run, how many levels have their 95th percentile at or under the target and the
median and highest of those percentiles; then the levels still over it (median over the runs).
Usage: scripts/bench_ab.sh OLD NEW 3 60 played | scripts/played_p95.py [--target 4]"""
import re
import statistics
import sys
from collections import defaultdict

args = sys.argv[1:]
target = 4.0
if args[:1] == ["--target"]:
    target = float(args[1])
    args = args[2:]
text = open(args[0]).read() if args else sys.stdin.read()
line = re.compile(r"^(\w+) (\d+)\s+(Level_\d+) played\s.*?95% under\s+([\d.]+) ms")
runs = defaultdict(dict)  # (build, run) -> level -> p95
for l in text.splitlines():
    m = line.match(l)
    if m:
        runs[(m[1], int(m[2]))][m[3]] = float(m[4])
for (build, run), levels in sorted(runs.items(), key=lambda kv: (kv[0][0] != "old", kv[0][1])):
    p = sorted(levels.values())
    under = sum(v <= target for v in p)
    print(f"{build} run {run}: {under} of {len(p)} levels at or under {target:g} ms; "
          f"95th percentiles median {statistics.median(p):.2f} ms, highest {p[-1]:.2f} ms")
for build in ("old", "new"):
    per = defaultdict(list)
    for (b, _), levels in runs.items():
        if b == build:
            for name, v in levels.items():
                per[name].append(v)
    if not per:
        continue
    med = {n: statistics.median(v) for n, v in per.items()}
    over = sorted((n for n in med if med[n] > target), key=lambda n: -med[n])
    print(f"{build}, median over runs: {len(med) - len(over)} of {len(med)} at or under "
          f"{target:g} ms; over: " + (", ".join(f"{n} {med[n]:.2f}" for n in over) or "none"))
