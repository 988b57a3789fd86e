#!/usr/bin/env python3
"""Writes the "Gadgets" sandbox scene (data/scenes/Gadgets.json) and its replay
(data/replays/Gadgets.json), which works the fan, the jump platform, the drag platform, the
valve, the winch and the bolt in turn.

Run from the repository root: python3 tools/art/gadgets_scene.py
"""
import json
import math
import os

G = "Prefabs/Objects/Gadgets/"

# Where each gadget stands; the replay and the scene's test read the same numbers.
FAN = (6.6, 1.9)
JUMP = (0.0, -2.95)
MOVE = (-4.4, -1.7)
AUTO = (-4.2, 0.5)
VALVE = (-0.4, 1.5)
WINCH = (-5.9, 2.85)
WS = 1.35  # the winch drawn larger, so its drum reads at a glance
BOLT = (5.6, -1.3)
PIN = (2.9, -1.0)


def ball(name, at, radius=0.2, mass=0.3, sleep=True):
    o = {"name": name, "position": list(at), "scale": radius / 0.5, "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": mass, "angularDrag": 1,
         "interpolation": "Interpolate"},
        {"type": "CircleCollider2D", "radius": 0.5},
        {"type": "SpriteRenderer", "sprite": "Sprites/Objects/stone", "sortingOrder": 5},
        {"type": "ClassLevelObject", "isSleepInFirst": sleep}]}
    return o


def ledge(name, x0, x1, y):
    return {"name": name, "components": [
        {"type": "EdgeCollider2D", "points": [[x0, y], [x1, y], [x1, y - 0.3], [x0, y - 0.3],
                                              [x0, y]]},
        {"type": "TestMesh", "mat": "Sprites/Fons/Summer/rock", "width_Line": 0.12}]}


def scene():
    base = json.load(open(os.path.join("data", "scenes", "Breakables.json")))["objects"]
    keep = [o for o in base if o.get("name") in
            ("Main Camera", "Fon", "elementsFon", "levelController", "controllerMouseObjects",
             "ground", "ground_line")]
    objs = keep + [
        {"name": "controlRopes", "components": [{"type": "ClassControlRopes"}]},
        {"prefab": G + "Fan", "name": "fan", "position": list(FAN)},
        ledge("fanShelf", 2.8, 5.8, FAN[1] - 0.75),
        {"prefab": "Prefabs/Fons/Summer/rockLine", "name": "fanShelf_line"},
        ball("fanBall", (5.2, FAN[1] - 0.55), sleep=False),
        {"prefab": G + "JumpPlatform", "name": "jump", "position": list(JUMP)},
        ball("jumpBall", (JUMP[0], JUMP[1] + 0.7)),
        {"prefab": G + "MovePlatform", "name": "move", "position": list(MOVE)},
        {"prefab": G + "AutoMovePlatform", "name": "auto", "position": list(AUTO)},
        {"prefab": G + "Valve", "name": "valve", "position": list(VALVE)},
        {"prefab": G + "Winch", "name": "winch", "position": list(WINCH), "scale": WS},
        {"prefab": "Prefabs/Anchors/Ball", "name": "winchWeight",
         "position": [WINCH[0] - 0.1 * WS, WINCH[1] - 1.7]},
        {"name": "winchRopeReady", "position": [WINCH[0] - 0.1 * WS, WINCH[1] - 1.0],
         "components": [
            {"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.2, 1.4], "isTrigger": True},
            {"type": "ClassRopeReady"}]},
        {"prefab": G + "Bolt", "name": "bolt", "position": list(BOLT)},
        ball("boltBall", (BOLT[0] + 0.2, BOLT[1] + 0.31)),
        {"prefab": G + "KillZone", "name": "killZone", "position": [BOLT[0], -3.0],
         "scale": [1.2, 1]},
        {"prefab": G + "Pin", "name": "pin", "position": list(PIN)},
        {"name": "pinPlank", "position": [PIN[0] + 0.5, PIN[1] + 1.0], "rotation": 10,
         "components": [
             {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1,
              "interpolation": "Interpolate"},
             {"type": "BoxCollider2D", "size": [1.56, 0.3]},
             {"type": "SpriteRenderer", "sprite": "Sprites/Objects/plankShort",
              "sortingOrder": 4, "size": [1.6, 0.34]},
             {"type": "ClassLevelObject", "isSleepInFirst": False}]},
        {"prefab": G + "Koluchka", "name": "spikes", "position": [2.2, -3.0]},
        {"name": "wheel", "position": [AUTO[0] + 0.3, AUTO[1] + 0.45], "scale": 0.55,
         "components": [
             {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 0.4,
              "interpolation": "Interpolate"},
             {"type": "CircleCollider2D", "radius": 0.5},
             {"type": "SpriteRenderer", "sprite": "Sprites/Objects/Gadgets/valveWheel",
              "sortingOrder": 5, "color": [0.55, 0.85, 0.4, 1]},
             {"type": "ClassKoleso", "isSleepInFirst": False}]},
        {"prefab": G + "Romashka", "name": "daisy1", "position": [-7.0, -2.9], "scale": 0.6},
        {"prefab": G + "Romashka", "name": "daisy2", "position": [-1.6, -2.95], "scale": 0.5},
        {"prefab": G + "Zapret2", "name": "hint", "position": [VALVE[0] + 1.2, VALVE[1] + 0.8],
         "scale": 0.6},
    ]
    return {"objects": objs}


def replay():
    ev = []

    def at(frame, kind, p):
        ev.append({"frame": frame, "type": kind, "x": round(p[0], 3), "y": round(p[1], 3)})

    knob = (FAN[0], FAN[1] - 0.78)
    at(30, "down", knob)
    for i in range(1, 6):
        at(30 + i, "move", (knob[0] - 0.08 * i, knob[1]))
    at(150, "up", (knob[0] - 0.4, knob[1]))

    at(170, "down", (JUMP[0] + 0.4, JUMP[1] + 0.2))
    at(172, "up", (JUMP[0] + 0.4, JUMP[1] + 0.2))

    at(200, "down", MOVE)
    for i in range(1, 11):
        at(200 + 2 * i, "move", (MOVE[0] + 0.25 * i, MOVE[1]))
    at(290, "up", (MOVE[0] + 2.5, MOVE[1]))

    r = 1.2
    at(310, "down", VALVE)
    at(312, "move", (VALVE[0] + r, VALVE[1]))
    for i in range(1, 41):
        a = math.radians(4 * i)
        at(316 + i, "move", (VALVE[0] + r * math.cos(a), VALVE[1] + r * math.sin(a)))
    at(360, "up", (VALVE[0] + r * math.cos(math.radians(160)),
                   VALVE[1] + r * math.sin(math.radians(160))))

    crank = (WINCH[0] + 0.62 * WS, WINCH[1] + 0.2 * WS)
    rc = 0.3
    at(380, "down", (crank[0] + rc, crank[1]))
    for i in range(1, 31):
        a = math.radians(3 * i)
        at(384 + i, "move", (crank[0] + rc * math.cos(a), crank[1] + rc * math.sin(a)))
    at(420, "up", (crank[0], crank[1] + rc))

    at(440, "down", (BOLT[0], BOLT[1]))
    at(442, "up", (BOLT[0], BOLT[1]))
    at(620, "move", (0, 0))
    return {"version": 1, "events": ev}


def main():
    with open(os.path.join("data", "scenes", "Gadgets.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    text = json.dumps(replay())
    text = text.replace('"events": [', '"events": [\n  ').replace('}, {', '},\n  {')
    with open(os.path.join("data", "replays", "Gadgets.json"), "w") as f:
        f.write(text.replace("]}", "\n]}") + "\n")
    print("scene and replay written")


if __name__ == "__main__":
    main()
