#!/usr/bin/env python3
"""Writes the replays that go through the story and the menu's acorn game:

- data/replays/launch.json: start-up, menu, Play (the story on a first launch), a tap that
  finishes the story, its button, level 1 won by its script and back to the selector. The
  level's moves are those of the level-1 script, shifted to where the level now starts.
- data/replays/story_full.json: a first launch that watches the story to its end and then
  presses its button, which opens level 1.
- data/replays/menu_acorns.json: taps that sweep a row of the menu's sky, catching falling acorns.

Run from the repository root: python3 scripts/story_replays.py [--from-git-launch]
"""
import json
import os
import subprocess
import sys

OUT = os.path.join("data", "replays")
PLAY = (0, -0.4)          # the menu's play button
STORY_BUTTON = (8.0, -4.0)  # the story's last button at rest
PLAY_FRAME = 130
STORY_TAP = 200           # a tap that finishes the story
BUTTON_TAP = 310          # the button has landed by then
FULL_BUTTON_TAP = 820     # the story ran to its end by itself


def tap(frame, p):
    return [{"frame": frame, "type": "down", "x": p[0], "y": p[1]},
            {"frame": frame + 2, "type": "up", "x": p[0], "y": p[1]}]


def dump(name, events):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump({"version": 1, "events": events}, f, indent=1)
        f.write("\n")


def level_moves():
    # The level's moves as the launch script had them before the story: the selector's icon
    # tap at frame 200 opened level 1; every later event belongs to the level.
    old = json.loads(subprocess.check_output(
        ["git", "show", "f2a3c84:data/replays/launch.json"], text=True))["events"]
    return [e for e in old if e["frame"] > 202]


def main():
    moves = level_moves()
    shift = BUTTON_TAP - 200  # the button opens level 1 where the icon did, this much later
    launch = tap(PLAY_FRAME, PLAY) + tap(STORY_TAP, (0, 0)) + tap(BUTTON_TAP, STORY_BUTTON)
    launch += [dict(e, frame=e["frame"] + shift) for e in moves]
    dump("launch.json", launch)
    dump("story_full.json", tap(PLAY_FRAME, PLAY) + tap(FULL_BUTTON_TAP, STORY_BUTTON))
    # The sweep: one tap every two frames along y = 1.5 (clear of the title and the buttons),
    # 23 points 0.75 apart, from the moment acorns fall until frame 3600.
    sweep = []
    xs = [-8.25 + 0.75 * i for i in range(23)]
    frame, i = 150, 0
    while frame < 3600:
        x = round(xs[i % len(xs)], 2)
        sweep += [{"frame": frame, "type": "down", "x": x, "y": 1.5},
                  {"frame": frame + 1, "type": "up", "x": x, "y": 1.5}]
        frame += 2
        i += 1
    dump("menu_acorns.json", sweep)


if __name__ == "__main__":
    main()
