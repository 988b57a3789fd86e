#!/usr/bin/env python3
"""Writes the piggy's animator controllers and clips (JSON) under data/resources/Anim/Piggy/.

- Parts/<clip>.controller.json: one state per costume piece ("telo", "glaza", ...), whose clip
  holds every frame of the piece as a stepped sprite key; the pieces park on one frame.
- piggy.controller.json: one state per animation of the piggy's repertoire, keying the "egg"
  child and its pieces, with the call-backs the piggy code expects at the clips' ends.
Run from the repository root: python3 tools/art/piggy_clips.py
"""
import json
import os

OUT = os.path.join("data", "resources", "Anim", "Piggy")

PARTS = {  # clip name: (sprite folder/prefix, frames)
    "telo": ("telo/telo", 21),
    "glaza": ("glaza/glaza", 5),
    "rot": ("rot/rot", 5),
    "hatFrames": ("shapka/shapka", 22),
    "ochkiFrames": ("ochki/ochki", 21),
    "varezhkaFrames": ("varezhka/varezhka", 21),
    "varezhkaFramesL": ("varezhka/varezhkaL", 21),
    "nosFrames": ("nos/nos", 2),
}


def dump(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def part_clip(prefix, count):
    # Frame n (1-based) is shown from half a frame before its own time, so a frozen time that
    # lands a hair early still shows it.
    keys = [{"t": 0 if n == 1 else round((n - 1.5) / 60, 6), "value": f"Sprites/Piggy/{prefix}_{n}"}
            for n in range(1, count + 1)]
    return {"length": count / 60, "loop": False,
            "tracks": [{"path": "", "property": "sprite", "keys": keys}], "events": []}


# Rest pose of everything the piggy's clips move.
REST = {
    ("egg", "position"): [0, 0], ("egg", "scale"): [1, 1], ("egg", "rotation"): 0,
    ("egg/glaza", "position"): [0, 0.22], ("egg/glaza", "scale"): [1, 1],
    ("egg/rot", "position"): [0, -0.3], ("egg/rot", "scale"): [1, 1], ("egg/rot", "alpha"): 1,
    ("egg/rotO", "scale"): [1, 1], ("egg/rotO", "alpha"): 0, ("egg/rotD", "alpha"): 0,
    ("egg/nos", "position"): [0, -0.06], ("egg/nos", "scale"): [1, 1],
    ("egg/uhoL", "rotation"): 0, ("egg/uhoR", "rotation"): 0,
    ("egg/varezhka", "position"): [0.64, -0.28], ("egg/varezhkaL", "position"): [-0.64, -0.28],
}


def add(v, d):
    return [a + b for a, b in zip(v, d)] if isinstance(v, list) else v + d


def clip(length, moves, events, loop=False):
    """moves: {(path, property): [(t, offset or absolute), ...]}; offsets add to the rest pose
    for positions and rotations, scale values are absolute. Every track starts and ends at rest
    unless the clip loops or keys its own end."""
    tracks = []
    for key, rest in REST.items():
        path, prop = key
        own = sorted(moves.get(key, []), key=lambda m: m[0])
        keys = [] if own and own[0][0] == 0 else [{"t": 0, "value": rest}]
        for t, v in own:
            value = v if prop in ("scale", "alpha") else add(rest, v)
            keys.append({"t": round(t, 4), "value": value})
        if keys[-1]["t"] < length:
            keys.append({"t": length, "value": keys[-1]["value"] if loop else rest})
        tracks.append({"path": path, "property": prop, "interpolation": "smooth", "keys": keys})
    return {"length": length, "loop": loop, "tracks": tracks,
            "events": [{"t": round(t, 4), "method": m} for t, m in events]}


def blink(t0, d=0.12):
    return [(t0, [1, 1]), (t0 + d / 2, [1.05, 0.08]), (t0 + d, [1, 1])]


E, S, R = "egg", "scale", "rotation"
G, P = "egg/glaza", "position"
A = "alpha"


def show_mouth(mouth, t_on, t_end, hold=True):
    """Swap the costume mouth for one of the clips' own mouths from t_on (to the end)."""
    keys_on = [(t_on, 1)] + ([(t_end, 1)] if hold else [])
    keys_off = [(t_on, 0)] + ([(t_end, 0)] if hold else [])
    return {(mouth, A): keys_on, ("egg/rot", A): keys_off}


def repertoire():
    end = lambda L, m="stopAnim": [(L, m)]
    c = {}
    c["idle"] = clip(1.0, {}, [], loop=True)
    c["static"] = clip(1.2, {(E, S): [(0.6, [1.03, 0.97])]}, end(1.2))
    c["morganie"] = clip(0.25, {(G, S): blink(0.05)}, end(0.25))
    c["uho1"] = clip(0.4, {("egg/uhoL", R): [(0.1, 22), (0.2, -6), (0.3, 10)]}, end(0.4))
    c["uho2"] = clip(0.4, {("egg/uhoR", R): [(0.1, -22), (0.2, 6), (0.3, -10)]}, end(0.4))
    snout = lambda t: [(t, [1, 1]), (t + 0.08, [1.22, 0.85]), (t + 0.16, [0.95, 1.08]), (t + 0.24, [1, 1])]
    c["hru"] = clip(0.6, {("egg/nos", S): snout(0.1), (E, S): [(0.2, [1.05, 0.95]), (0.4, [1, 1])],
                          ("egg/nos", P): [(0.18, [0, 0.02])]}, end(0.6))
    c["hruhru"] = clip(0.9, {("egg/nos", S): snout(0.1) + snout(0.45),
                             (E, S): [(0.2, [1.05, 0.95]), (0.4, [1, 1]), (0.55, [1.05, 0.95]), (0.75, [1, 1])]},
                       end(0.9))
    horror = {(G, S): [(0.15, [1.25, 1.3])], ("egg/rotO", S): [(0.1, [0.8, 0.8]), (0.2, [1.1, 1.15])],
              ("egg/rotO", A): [(0.08, 1)], ("egg/rot", A): [(0.08, 0)],
              (E, S): [(0.1, [0.92, 1.1])], ("egg/uhoL", R): [(0.15, -25)], ("egg/uhoR", R): [(0.15, 25)]}
    c["uzhas"] = clip(0.5, {k: v + [(0.5, v[-1][1])] for k, v in horror.items()}, end(0.5, "animUzhasOver"))
    shake = {k: v + [(0.6, v[-1][1])] for k, v in horror.items()}
    shake[(E, R)] = [(0.15, 4), (0.3, -4), (0.45, 4), (0.6, 0)]
    c["uzhasGo"] = clip(0.6, shake, [], loop=True)
    wide = {(G, S): [(0.1, [1.2, 1.25]), (0.3, [1.2, 1.25])], ("egg/rotO", S): [(0.1, [0.6, 0.6]), (0.3, [0.6, 0.6])],
            ("egg/rotO", A): [(0.06, 1), (0.3, 1)], ("egg/rot", A): [(0.06, 0), (0.3, 0)],
            ("egg/varezhka", P): [(0.1, [0.06, 0.18]), (0.3, [0.06, 0.18])],
            ("egg/varezhkaL", P): [(0.1, [-0.06, 0.18]), (0.3, [-0.06, 0.18])]}
    c["ispug"] = clip(0.3, wide, end(0.3, "testAnimIspugOver"), loop=False)
    # The fright goes on: hold the wide eyes and flail a little.
    go = {k: [(0.0, v[0][1]), (0.4, v[0][1])] for k, v in wide.items()}
    go[("egg/varezhka", P)] = [(0.0, [0.06, 0.18]), (0.2, [0.1, 0.26]), (0.4, [0.06, 0.18])]
    go[("egg/varezhkaL", P)] = [(0.0, [-0.06, 0.18]), (0.2, [-0.1, 0.26]), (0.4, [-0.06, 0.18])]
    c["ispugGo"] = clip(0.4, go, end(0.4, "testAnimIspugOver"))
    c["ispugOver"] = clip(0.3, {k: [(0.0, v[0][1])] for k, v in wide.items()}, end(0.3))
    chew, open_, shut = [], [], []
    for i in range(4):
        t = 0.1 + i * 0.18
        chew += [(t, [1.0, 1.0]), (t + 0.09, [1.1, 0.5])]
        open_ += [(t, 1), (t + 0.08, 1), (t + 0.09, 0), (t + 0.17, 0)]
        shut += [(t, 0), (t + 0.08, 0), (t + 0.09, 1), (t + 0.17, 1)]
    c["eating"] = clip(0.9, {("egg/rotO", S): chew, ("egg/rotO", A): open_, ("egg/rot", A): shut, (E, S): [(0.1, [1.08, 0.94]), (0.8, [1.02, 0.98])],
                             (G, S): [(0.2, [1, 0.55]), (0.75, [1, 0.55])]}, end(0.9, "stopEating"))
    hop = [(0.15, [0, 0.02]), (0.35, [0, 0.22]), (0.55, [0, 0])]
    c["radost"] = clip(0.7, {(E, P): hop, (E, S): [(0.12, [1.1, 0.9]), (0.3, [0.95, 1.06]), (0.55, [1.1, 0.9])],
                             ("egg/rotD", A): [(0.0, 1), (0.7, 1)], ("egg/rot", A): [(0.0, 0), (0.7, 0)],
                             ("egg/varezhka", P): [(0.35, [0.04, 0.35]), (0.6, [0, 0])],
                             ("egg/varezhkaL", P): [(0.35, [-0.04, 0.35]), (0.6, [0, 0])],
                             (G, S): [(0.1, [1, 0.45]), (0.6, [1, 0.45])]}, [], loop=True)
    c["bol"] = clip(0.4, {(E, S): [(0.08, [1.15, 0.82]), (0.3, [1.1, 0.88])], (G, S): [(0.08, [1.1, 0.15]), (0.4, [1.1, 0.15])],
                          ("egg/rot", S): [(0.08, [1.2, 0.6]), (0.4, [1.2, 0.6])]}, end(0.4, "animBolOver"))
    scream = {(G, S): [(0.0, [1.1, 0.15]), (0.8, [1.1, 0.15])],
              ("egg/rotO", S): [(0.0, [1.1, 1.2]), (0.4, [1.25, 1.4]), (0.8, [1.1, 1.2])],
              ("egg/rotO", A): [(0.0, 1), (0.8, 1)], ("egg/rot", A): [(0.0, 0), (0.8, 0)],
              (E, R): [(0.1, 5), (0.2, -5), (0.3, 5), (0.4, -5), (0.5, 3), (0.6, -3), (0.8, 0)],
              ("egg/uhoL", R): [(0.1, -30), (0.8, -30)], ("egg/uhoR", R): [(0.1, 30), (0.8, 30)]}
    c["krik"] = clip(0.8, scream, [(0.0, "startAnimKrik")], loop=True)
    up = [(0.25, [0, 0.07]), (0.95, [0, 0.07]), (1.2, [0, 0])]
    c["lookUp"] = clip(1.2, {(G, P): up, (E, R): [(0.25, 0), (1.2, 0)], (E, S): [(0.25, [0.97, 1.04]), (0.95, [0.97, 1.04])],
                             ("egg/rot", S): [(0.25, [0.8, 1.2]), (0.95, [0.8, 1.2])]}, end(1.2))
    c["glazaUp"] = clip(0.8, {(G, P): [(0.15, [0, 0.05]), (0.55, [0, 0.05])], (G, S): blink(0.62)}, end(0.8))
    c["draznit"] = clip(1.0, {**show_mouth("egg/rotD", 0.1, 0.9),
                              (E, R): [(0.2, 8), (0.45, -8), (0.7, 8), (0.9, 0)],
                              ("egg/uhoL", R): [(0.2, 15), (0.45, -5), (0.7, 15), (0.9, 0)],
                              ("egg/uhoR", R): [(0.2, -15), (0.45, 5), (0.7, -15), (0.9, 0)]}, end(1.0))
    c["no"] = clip(0.8, {(E, R): [(0.15, -8), (0.35, 8), (0.55, -8), (0.7, 0)],
                         ("egg/rot", S): [(0.1, [0.8, 0.8]), (0.7, [0.8, 0.8])]}, end(0.8))
    return c


def main():
    for name, (prefix, count) in PARTS.items():
        dump(os.path.join(OUT, "Parts", f"{name}.anim.json"), part_clip(prefix, count))
        dump(os.path.join(OUT, "Parts", f"{name}.controller.json"),
             # Speed 0: a piece never plays, it only shows the frame it is put on.
             {"defaultState": name,
              "states": [{"name": name, "clip": f"Anim/Piggy/Parts/{name}", "speed": 0}]})
    states = []
    for name, data in repertoire().items():
        dump(os.path.join(OUT, "Clips", f"{name}.anim.json"), data)
        states.append({"name": name, "clip": f"Anim/Piggy/Clips/{name}"})
    dump(os.path.join(OUT, "piggy.controller.json"), {"defaultState": "idle", "states": states})


if __name__ == "__main__":
    main()
