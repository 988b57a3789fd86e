#!/usr/bin/env python3
"""Lays out the level icons of data/scenes/Selector.json as a winding path: level 1 alone at
the bottom, then rows of two that turn at each end. Rows are 213 canvas units apart, so at every
rest position the list takes (a level's icon brought to height 0, or either limit) five rows
show whole, the current-level ring included, and the next rows are wholly off screen.
Run from the repository root: python3 tools/art/selector_layout.py
"""
import json
import os

PATH = os.path.join("data", "scenes", "Selector.json")
ROW = 213          # canvas units between rows
FIRST_ROW = -2 * ROW  # level 1's row at height -426 when the list is at 0
COLUMNS = (-150, 350)  # the two places of a row (the bar on the left takes the screen's edge)
SINGLE_X = 100     # level 1
WIND = (0, 90, 0, -90)
# World units per canvas unit in the selector at 16:9: its camera is the level camera's size
# (2 x 3.8 / aspect, within 3.8 .. 4.6) x 1.11, and the canvas is 1080 units high.
UNIT_16_9 = 2 * (2 * 3.8 / (16 / 9)) * 1.11 / 1080  # each row shifts a little, so the path winds up the hill


def place(n):
    """Canvas position of level n's icon."""
    if n == 1:
        return [SINGLE_X, FIRST_ROW]
    row = n // 2               # 2,3 -> row 1; 4,5 -> row 2 ...
    first = n % 2 == 0         # the row's first level
    left_to_right = row % 2 == 1
    x = COLUMNS[0 if first == left_to_right else 1] + WIND[row % len(WIND)]
    return [x, FIRST_ROW + row * ROW]


def main():
    with open(PATH) as f:
        scene = json.load(f)

    def find(o, name):
        if o.get("name") == name:
            return o
        for c in o.get("children", []):
            r = find(c, name)
            if r:
                return r
        return None

    lst = next(r for r in (find(o, "list") for o in scene["objects"]) if r)
    top = 0
    for icon in lst["children"]:
        if not icon["name"].startswith("icon"):
            continue
        n = int(icon["name"][4:])
        for c in icon["components"]:
            if c["type"] == "UIRect":
                c["anchoredPosition"] = place(n)
                top = max(top, c["anchoredPosition"][1])
    for c in lst["components"]:
        if c["type"] == "ClassSelectorScroll":
            # The top row at rest sits where the second-highest of five rows does at height 0.
            c["maxY"] = round((-FIRST_ROW - top) * UNIT_16_9, 2)
    with open(PATH, "w") as f:
        json.dump(scene, f, indent=1)


if __name__ == "__main__":
    main()
