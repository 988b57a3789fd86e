#!/usr/bin/python3
"""Checks that a level's replay does not hang on exact frames: shifts each move (a press, the
moves after it and its release) alone by -SHIFT and +SHIFT frames and plays the level with
each shifted script, printing which still win.

    scripts/replay_shift_check.py 59 [--shift 10] [--replay data/replays/Level_59.json]

Run from the repository root after a build (TRUFFLO names another executable). A later move
that the shift would overlap is left where it is; the first move is not moved before frame 40,
the first frame a player can act."""

import argparse
import json
import os
import subprocess
import tempfile

FIRST_FRAME = 40


def moves_of(events):
    groups, current = [], []
    for e in events:
        current.append(e)
        if e["type"] == "up":
            groups.append(current)
            current = []
    if current:
        groups.append(current)
    return groups


def wins(exe, level, events, tmp, name):
    path = os.path.join(tmp, name + ".json")
    with open(path, "w") as f:
        json.dump({"version": 1, "events": events}, f)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    last = max(e["frame"] for e in events)
    r = subprocess.run([exe, "--headless", "--level", str(level), "--replay", path, "--frames",
                        str(last + 900), "--expect", "win", "--data-dir",
                        os.path.join(tmp, "save-" + name)],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return r.returncode == 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("--shift", type=int, default=10)
    p.add_argument("--replay")
    a = p.parse_args()
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    replay = a.replay or f"data/replays/Level_{a.level}.json"
    with open(replay) as f:
        groups = moves_of(json.load(f)["events"])
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        print(f"level {a.level}: as shipped: {'win' if wins(exe, a.level, sum(groups, []), tmp, 'base') else 'NO WIN'}")
        for i, g in enumerate(groups):
            for d in (-a.shift, a.shift):
                start = g[0]["frame"] + d
                prev_end = groups[i - 1][-1]["frame"] if i else FIRST_FRAME - 1
                next_start = groups[i + 1][0]["frame"] if i + 1 < len(groups) else None
                if start <= prev_end or (next_start is not None and g[-1]["frame"] + d >= next_start):
                    print(f"  move {i + 1} ({g[0]['frame']}) {d:+d}: overlaps a neighbour, skipped")
                    continue
                shifted = [dict(e, frame=e["frame"] + d) if k == i else e
                           for k, grp in enumerate(groups) for e in grp]
                ok = wins(exe, a.level, shifted, tmp, f"m{i}{d:+d}")
                failed += not ok
                print(f"  move {i + 1} ({g[0]['frame']}) {d:+d}: {'win' if ok else 'NO WIN'}")
    raise SystemExit(1 if failed else 0)


if __name__ == "__main__":
    main()
