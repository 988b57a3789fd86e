#!/usr/bin/env python3
"""Writes data/replays/shop.json: from start-up to the menu, the shop opened from the menu,
the summer costume bought (confirmed with OK) and selected, back to the menu, the selector,
and level 1 won by its own script, with the piggy wearing the costume.

Run with coins in the save file and the story seen (tests/shop/ShopReplayTest.cpp seeds 1500
coins, the summer costume costs 1000, and "IsStoryWas" = 1, so that play opens the selector). Coordinates are world positions of the camera of the moment.
Usage: tools/shop/make_shop_replay.py [data dir]   (default: ./data)
"""
import json
import pathlib
import sys

# (frame, x, y): a tap is a press and a release two frames later.
TAPS = [
    (130, -3.3, -0.9),   # menu: the shop button
    (200, 0.0, -0.4),    # shop: the summer costume, centred when the shop opens
    (280, -1.4, -1.3),   # the yes/no dialog: OK
    (350, -8.5, 4.4),    # shop: the menu button, back to the menu
    (420, 0.0, -0.4),    # menu: play
    (490, 0.88, -3.74),  # selector: level 1 (the story was seen: play opens the selector)
]
LEVEL_TAP = 490
LEVEL_STARTS_AFTER = 17  # frames from the tap to the level's first frame


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    events = []
    for frame, x, y in TAPS:
        events.append({"frame": frame, "type": "down", "x": x, "y": y})
        events.append({"frame": frame + 2, "type": "up", "x": x, "y": y})
    level = json.loads((data / "replays" / "Level_1.json").read_text())
    offset = LEVEL_TAP + LEVEL_STARTS_AFTER
    for e in level["events"]:
        events.append(dict(e, frame=e["frame"] + offset))
    out = data / "replays" / "shop.json"
    out.write_text(json.dumps({"version": 1, "events": events}, indent=1) + "\n")
    print(out)


if __name__ == "__main__":
    main()
