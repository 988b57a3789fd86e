#!/usr/bin/env python3
"""Writes the story screen, data/scenes/Story.json: four picture panels that fly in one after
another (from the left, from above, from the right, and the last growing in place), then the
button that opens level 1. The pauses and times are the designer's values below.
Run from the repository root: python3 tools/art/story_scene.py
"""
import json
import os

PANELS = [  # class, picture, centre in canvas units, pause before the fly-in (s)
    ("ClassPartStory1", "Sprites/Story/panel1", (-450, 262), 0.3),
    ("ClassPartStory2", "Sprites/Story/panel2", (450, 262), 2.1),
    ("ClassPartStory3", "Sprites/Story/panel3", (-450, -222), 3.9),
    ("ClassPartStory4", "Sprites/Story/panel4", (450, -222), 5.7),
]
PANEL_SIZE = (860, 460)
BUTTON = {"pos": (800, -400), "size": (230, 230), "pause": 8.2}


def rect(pos, size, anchors=None):
    r = {"type": "UIRect", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchors:
        r["anchorMin"], r["anchorMax"] = anchors
    return r


def main():
    children = [{"name": "fon", "components": [rect((0, 0), (0, 0), ([0, 0], [1, 1])),
                                               {"type": "UIImage", "sprite": "Sprites/Story/storyFon",
                                                "raycastTarget": False}]}]
    for i, (cls, sprite, pos, pause) in enumerate(PANELS, 1):
        children.append({"name": f"panel{i}", "components": [
            rect(pos, PANEL_SIZE),
            {"type": "UIImage", "sprite": sprite, "raycastTarget": False},
            {"type": cls, "pauseStart": pause}]})
    children.append({"name": "butNext", "components": [
        rect(BUTTON["pos"], BUTTON["size"]),
        {"type": "UIImage", "sprite": "Sprites/Menus/butPlay", "preserveAspect": True},
        {"type": "UIButton", "clickMethods": ["startLevel_1"]},
        {"type": "ClassButStoryNext"},
        {"type": "ClassPartStoryButton", "pauseStart": BUTTON["pause"]}]})
    scene = {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#f6e3b8"}]},
        {"name": "Story", "components": [{"type": "ClassStory", "soundMus": "Sounds/Menus/musStory"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": children},
    ]}
    with open(os.path.join("data", "scenes", "Story.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
