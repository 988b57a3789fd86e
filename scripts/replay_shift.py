#!/usr/bin/python3
"""Checks that a level's replay does not hang on its exact frames: each move of the replay (a
press with its moves, up to the release) is shifted by -N and +N frames, the moves after it with
it (so no two moves overlap), and the level is played headless; every shifted run must win. A
move is not shifted before frame 40, the first frame a player can act, nor into the move before.

    scripts/replay_shift.py 36 [--shift 10] [--frames 1500]
    scripts/replay_shift.py 40 --move 3 --by 23   # rewrite the replay with move 3 later

Run from the repository root after a build (TRUFFLO names another executable). Prints one line
per run and exits 1 when one of them does not win."""

import argparse
import json
import os
import subprocess
import sys
import tempfile


FIRST_FRAME = 40


def moves_of(events):
    """The events grouped by move: from a press to its release."""
    groups, current = [], []
    for e in events:
        current.append(e)
        if e["type"] == "up":
            groups.append(current)
            current = []
    if current:
        groups.append(current)
    return groups


def play(exe, level, events, frames):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"version": 1, "events": events}, f)
        path = f.name
    try:
        out = subprocess.run([exe, "--headless", "--level", str(level), "--replay", path,
                              "--frames", str(frames)], capture_output=True, text=True).stdout
    finally:
        os.unlink(path)
    last = [l for l in out.splitlines() if l.startswith(f"trufflo: level {level}:")]
    return last[-1] if last else out.strip().splitlines()[-1:]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("--shift", type=int, default=10)
    p.add_argument("--frames", type=int, default=1500)
    p.add_argument("--move", type=int, help="with --by: shift this move (from 1) and the later ones")
    p.add_argument("--by", type=int, help="frames to shift by, written back to the replay")
    a = p.parse_args()
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    with open(f"data/replays/Level_{a.level}.json") as f:
        events = json.load(f)["events"]
    groups = moves_of(events)
    if a.move:
        shifted = []
        for k, g in enumerate(groups):
            shifted += [dict(e, frame=e["frame"] + (a.by if k >= a.move - 1 else 0)) for e in g]
        path = f"data/replays/Level_{a.level}.json"
        with open(path, "w") as f:
            f.write('{"version": 1, "events": [\n')
            f.write(",\n".join(" " + json.dumps(e) for e in shifted))
            f.write("\n]}\n")
        print(f"wrote {path}: {play(exe, a.level, shifted, a.frames)}")
        return
    failed = 0
    for i in range(len(groups)):
        for d in (-a.shift, a.shift):
            start = groups[i][0]["frame"] + d
            if start < FIRST_FRAME or (i > 0 and start <= groups[i - 1][-1]["frame"]):
                print(f"move {i + 1} at frame {groups[i][0]['frame']} shifted {d:+d}: "
                      "not tried (before the first frame or during the move before)")
                continue
            shifted = []
            for k, g in enumerate(groups):
                shifted += [dict(e, frame=e["frame"] + (d if k >= i else 0)) for e in g]
            result = play(exe, a.level, shifted, a.frames)
            won = ": won" in result
            failed += not won
            print(f"move {i + 1} at frame {groups[i][0]['frame']} shifted {d:+d}: {result}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
