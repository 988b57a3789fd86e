#!/usr/bin/python3
"""How wide a level's timing windows are: shifts each move of its replay (a press, its moves,
the release) by a few frames either way, the later moves with it, and plays each shifted
replay headless to see whether it still wins.

    scripts/replay_window.py 32                 # shifts of -10 and +10 frames
    scripts/replay_window.py 32 --shifts -20 -10 10 20

Run from the repository root after a build (TRUFFLO names another executable). A move whose
shifts all win has a window of at least their span (20 frames: a third of a second)."""

import argparse
import json
import os
import subprocess
import sys
import tempfile


def moves_of(events):
    """The replay's events cut into moves: each starts with a press."""
    moves = []
    for e in events:
        if e["type"] == "down" or not moves:
            moves.append([])
        moves[-1].append(e)
    return moves


def wins(exe, level, events):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"version": 1, "events": events}, f)
        path = f.name
    with tempfile.TemporaryDirectory() as data_dir:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([exe, "--headless", "--data-dir", data_dir, "--level", str(level),
                              "--replay", path, "--expect", "win"],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.unlink(path)
    return run.returncode == 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("--replay")
    p.add_argument("--shifts", type=int, nargs="+", default=[-10, 10])
    a = p.parse_args()
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    replay = a.replay or f"data/replays/Level_{a.level}.json"
    with open(replay) as f:
        moves = moves_of(json.load(f)["events"])
    all_win = True
    for k, move in enumerate(moves):
        results = []
        for shift in a.shifts:
            if k > 0 and move[0]["frame"] + shift <= moves[k - 1][-1]["frame"]:
                results.append(f"{shift:+d}: overlaps the move before")
                continue
            events = []
            for j, m in enumerate(moves):
                for e in m:
                    e = dict(e)
                    if j >= k:
                        e["frame"] = max(0, e["frame"] + shift)
                    events.append(e)
            ok = wins(exe, a.level, events)
            all_win &= ok
            results.append(f"{shift:+d}: {'win' if ok else 'no win'}")
        print(f"level {a.level} move {k + 1} (press at frame {move[0]['frame']}): "
              + ", ".join(results))
    return 0 if all_win else 1


if __name__ == "__main__":
    sys.exit(main())
