#!/usr/bin/env python3
"""Shifts a replay's moves in time, to check a level's timing windows.

    scripts/shift_replay.py IN OUT MOVE FRAMES

Moves are counted by their pointer-down events from 0; MOVE and every later move are moved by
FRAMES (negative: earlier), so the moves keep their order. Play OUT with
`trufflo --headless --level N --replay OUT --expect win`.
"""
import json
import sys

if len(sys.argv) != 5:
    sys.exit(__doc__)
src, dst, move, shift = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
replay = json.load(open(src))
events = replay["events"]
downs = [i for i, e in enumerate(events) if e["type"] == "down"]
if not 0 <= move < len(downs):
    sys.exit(f"the replay has {len(downs)} moves")
for e in events[downs[move]:]:
    e["frame"] += shift
if move > 0 and events[downs[move]]["frame"] <= events[downs[move] - 1]["frame"]:
    sys.exit("the shift runs into the move before")
json.dump(replay, open(dst, "w"))
