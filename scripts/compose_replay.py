#!/usr/bin/python3
"""Writes a pointer script from a short list of moves, to try a level's designed win before the
prover checks it (`trufflo_prover N --replays`).

    scripts/compose_replay.py out.json "40 drag 6.4,1.96 3.9,2.6" "120 tap 5.6,-1.3" \
        "200 circle -0.4,1.5 1.0 -2" "300 swipe 2,1 3,0"

Each move is "FRAME KIND ARGS": `drag A B` (a rope from A to B, 12 frames, as the prover drags),
`tap P` (down, up three frames later), `hold P FRAMES` (down, held, up), `circle C R TURNS`
(press on C, go out to radius R and turn TURNS times round it, 40 frames a turn; a negative
count turns clockwise), `swipe A B` (a cut across a rope, 6 frames)."""

import json
import math
import sys

DRAG_FRAMES = 12
TAP_FRAMES = 3
CIRCLE_FRAMES = 40
SWIPE_FRAMES = 6


def point(text):
    x, y = text.split(",")
    return float(x), float(y)


def event(frame, kind, p):
    return {"frame": frame, "type": kind, "x": round(p[0], 3), "y": round(p[1], 3)}


def line(frame, a, b, frames):
    out = [event(frame, "down", a)]
    for i in range(1, frames + 1):
        t = i / frames
        out.append(event(frame + i, "move", (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)))
    out.append(event(frame + frames + 1, "up", b))
    return out


def move(text):
    parts = text.split()
    frame, kind, args = int(parts[0]), parts[1], parts[2:]
    if kind == "drag":
        return line(frame, point(args[0]), point(args[1]), DRAG_FRAMES)
    if kind == "swipe":
        return line(frame, point(args[0]), point(args[1]), SWIPE_FRAMES)
    if kind == "tap":
        p = point(args[0])
        return [event(frame, "down", p), event(frame + TAP_FRAMES, "up", p)]
    if kind == "hold":
        p = point(args[0])
        return [event(frame, "down", p), event(frame + int(args[1]), "up", p)]
    if kind == "circle":
        c, r, turns = point(args[0]), float(args[1]), float(args[2])
        steps = int(round(abs(turns) * CIRCLE_FRAMES))
        out = [event(frame, "down", c)]
        for i in range(steps + 1):
            a = math.copysign(2 * math.pi, turns) * i / CIRCLE_FRAMES
            out.append(event(frame + 1 + i, "move", (c[0] + r * math.cos(a), c[1] + r * math.sin(a))))
        last = out[-1]
        out.append(event(frame + steps + 2, "up", (last["x"], last["y"])))
        return out
    sys.exit(f"unknown move kind: {kind}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    events = []
    for text in sys.argv[2:]:
        events += move(text)
    events.sort(key=lambda e: e["frame"])
    with open(sys.argv[1], "w") as f:
        f.write('{"version": 1, "events": [\n')
        f.write(",\n".join(" " + json.dumps(e, separators=(", ", ": ")) for e in events))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
