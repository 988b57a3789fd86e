#!/usr/bin/python3
"""Checks that a level's replay still wins when any one of its moves comes earlier or later:
each move (a press and what follows it until the next press) is shifted, with the moves after
it, by -N and +N frames, and the game plays the shifted script headless expecting a win.

    scripts/replay_shift.py 52 [--by 10] [--replay data/replays/Level_52.json]

Run from the repository root after a build (TRUFFLO names another executable). Exit code 1
when a shifted script does not win."""

import argparse
import json
import os
import subprocess
import sys
import tempfile


def moves(events):
    # Index of the first event of each move: every press starts one.
    return [i for i, e in enumerate(events) if e["type"] == "down"]


def shifted(events, start, by):
    out = [dict(e) for e in events]
    for e in out[start:]:
        e["frame"] += by
    return out


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("--by", type=int, default=10)
    p.add_argument("--replay")
    a = p.parse_args()
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    path = a.replay or f"data/replays/Level_{a.level}.json"
    script = json.load(open(path))
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for k, start in enumerate(moves(script["events"])):
            for by in (-a.by, a.by):
                events = shifted(script["events"], start, by)
                if events[start]["frame"] < 1:
                    continue
                f = os.path.join(tmp, f"m{k}{by}.json")
                json.dump(dict(script, events=events), open(f, "w"))
                r = subprocess.run([exe, "--headless", "--level", str(a.level), "--replay", f,
                                    "--expect", "win", "--data-dir", os.path.join(tmp, "save")],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                ok = r.returncode == 0
                failed += not ok
                print(f"level {a.level} move {k + 1} at frame {script['events'][start]['frame']}"
                      f" {by:+d}: {'wins' if ok else 'does not win'}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
