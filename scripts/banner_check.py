#!/usr/bin/python3
"""Lists the levels whose number banner hides a piece the player needs at the start: a peg, an
acorn, a bubble, a gadget or the piggy under the banner where it stands for its first 3 s, or
where its exit leaves it for 2 s more (it moves to 1.33 times its height, easing out).

    scripts/banner_check.py            # every level
    scripts/banner_check.py 3 59 60    # these levels

The banner's place is the prefab's (`Prefabs/numLevelBanner`) unless the level sets
"levelHud/numLevelBanner/banner/UIRect.anchoredPosition" on its level base. Positions are canvas
units of a 1920 x 1080 screen, centred; the view is 8.55 world units high. Pieces are taken as
circles of 0.3 round their position (a peg, an acorn; larger gadgets are named by their centre).
Run from the repository root; exits 1 when a level's banner hides something."""

import glob
import json
import os
import re
import sys

BANNER_KEY = "levelHud/numLevelBanner/banner/UIRect.anchoredPosition"
WORLD_PER_UNIT = 8.55 / 1080
# The drawn pill inside the banner's 420 x 150 rectangle (its picture keeps its aspect).
PILL_HALF = (1.62, 0.51)
EXIT_RISE = 1.33
PIECE_RADIUS = 0.25
NEEDED = ("Prefabs/Anchors/", "Prefabs/Objects/Acorn", "Prefabs/Objects/Bubble",
          "Prefabs/Objects/Gadgets/", "Prefabs/Piggy")
NOT_NEEDED = ("Gadgets/KillZone",)


def default_position():
    with open("data/resources/Prefabs/numLevelBanner.json") as f:
        prefab = json.load(f)
    banner = next(c for c in prefab["children"] if c["name"] == "banner")
    rect = next(c for c in banner["components"] if c["type"] == "UIRect")
    return rect["anchoredPosition"]


def banner_box(position):
    """The world rectangle the pill covers from its start to the end of its exit."""
    x, y = (v * WORLD_PER_UNIT for v in position)
    y0, y1 = sorted((y, y * EXIT_RISE))
    return (x - PILL_HALF[0], y0 - PILL_HALF[1], x + PILL_HALF[0], y1 + PILL_HALF[1])


def hidden_pieces(scene, box):
    hits = []
    for o in scene["objects"]:
        prefab, pos = o.get("prefab", ""), o.get("position")
        if not pos or not prefab.startswith(NEEDED) or any(n in prefab for n in NOT_NEEDED):
            continue
        px = min(max(pos[0], box[0]), box[2])
        py = min(max(pos[1], box[1]), box[3])
        if (pos[0] - px) ** 2 + (pos[1] - py) ** 2 < PIECE_RADIUS ** 2:
            hits.append(f"{o.get('name', prefab)} at ({pos[0]:g}, {pos[1]:g})")
    return hits


def main():
    wanted = {int(a) for a in sys.argv[1:]}
    default = default_position()
    faults = 0
    paths = glob.glob("data/scenes/Level_*.json")
    for path in sorted(paths, key=lambda p: int(re.findall(r"\d+", os.path.basename(p))[0])):
        m = re.fullmatch(r"Level_(\d+)\.json", os.path.basename(path))
        if not m or (wanted and int(m.group(1)) not in wanted):
            continue
        with open(path) as f:
            scene = json.load(f)
        level = int(m.group(1))
        if level == 1:
            continue  # the first level shows no banner
        position = scene["objects"][0].get("set", {}).get(BANNER_KEY, default)
        hits = hidden_pieces(scene, banner_box(position))
        if hits:
            faults += 1
            print(f"Level_{level}: the banner at {position} hides " + ", ".join(hits))
    print(f"{faults} level(s) with a hidden piece")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
