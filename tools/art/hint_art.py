#!/usr/bin/env python3
"""Writes the circling hint (Sprites/Objects/circleHint.svg): a dashed arc of 300 degrees
running anticlockwise with an arrowhead, drawn like the swipe hint, laid round a winch's crank
to show the turn that pays its rope out. 200 px: 2 units across."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "resources", "Sprites", "Objects", "circleHint.svg")

CENTRE, RADIUS = 100, 78
FROM, TO = -50, 250  # degrees, anticlockwise on screen
HEAD_LENGTH, HEAD_HALF_WIDTH = 22, 16


def point(a):
    return CENTRE + RADIUS * math.cos(math.radians(a)), CENTRE - RADIUS * math.sin(math.radians(a))


def main():
    x0, y0 = point(FROM)
    x1, y1 = point(TO)
    # large arc; sweep 0 runs anticlockwise on screen in the y-down picture
    arc = f"M{x0:.1f} {y0:.1f} A{RADIUS} {RADIUS} 0 1 0 {x1:.1f} {y1:.1f}"
    t = math.radians(TO)
    tx, ty = -math.sin(t), -math.cos(t)  # the way the angle grows, in picture coordinates
    nx, ny = math.cos(t), -math.sin(t)
    tip = (x1 + tx * HEAD_LENGTH, y1 + ty * HEAD_LENGTH)
    b1 = (x1 + nx * HEAD_HALF_WIDTH, y1 + ny * HEAD_HALF_WIDTH)
    b2 = (x1 - nx * HEAD_HALF_WIDTH, y1 - ny * HEAD_HALF_WIDTH)
    head = f"M{tip[0]:.1f} {tip[1]:.1f} L{b1[0]:.1f} {b1[1]:.1f} L{b2[0]:.1f} {b2[1]:.1f} Z"
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="{arc}" fill="none" stroke="#ffffff" stroke-width="7"
        stroke-linecap="round" stroke-dasharray="14 12" opacity="0.9"/>
  <path d="{head}" fill="#ffffff" opacity="0.9"/>
  <path d="{arc}" fill="none" stroke="#6b4a35" stroke-width="2"
        stroke-linecap="round" stroke-dasharray="14 12" opacity="0.5"/>
</svg>
'''
    with open(OUT, "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
