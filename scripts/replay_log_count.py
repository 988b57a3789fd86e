#!/usr/bin/python3
"""Plays each level's shipped replay headless and counts the log lines that contain a text, with
the level's outcome: which levels' winning runs go through a given path of the game's code.

    scripts/replay_log_count.py "break n>30"          # pulls that gave up, every level
    scripts/replay_log_count.py "break n>30" 3 24 59  # only these levels

Run from the repository root after a build (TRUFFLO names another executable). Prints one line
per level; --only-hits leaves out the levels with no such line."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile


def play(exe, level, frames, text):
    replay = f"data/replays/Level_{level}.json"
    if not os.path.exists(replay):
        return level, None, "no replay"
    with tempfile.TemporaryDirectory() as save:
        run = subprocess.run([exe, "--headless", "--level", str(level), "--replay", replay,
                              "--frames", str(frames), "--data-dir", save],
                             capture_output=True, text=True)
    out = run.stdout + run.stderr
    outcome = re.findall(r"level \d+: (\w+ at frame \d+)", out)
    return level, out.count(text), outcome[-1] if outcome else "no outcome"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("text")
    ap.add_argument("levels", nargs="*", type=int)
    ap.add_argument("--frames", type=int, default=3000)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--only-hits", action="store_true")
    a = ap.parse_args()
    exe = os.environ.get("TRUFFLO", "build/trufflo")
    levels = a.levels or range(1, 80)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda n: play(exe, n, a.frames, a.text), levels))
    for level, count, outcome in results:
        if not a.only_hits or count:
            print(f"{level}: {count} ({outcome})")


if __name__ == "__main__":
    main()
