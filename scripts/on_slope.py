#!/usr/bin/env python3
"""Where a block rests on a straight slope, for placing blocks in level files.

    scripts/on_slope.py X0 Y0 X1 Y1 S [HEIGHT]

The slope runs from (X0, Y0) to (X1, Y1); S is the distance along it from the first point;
HEIGHT is how far the centre sits off the surface (0.38 for the 0.76 blocks). Prints the
centre and the rotation (degrees) that lays the block flat on the slope.
"""
import math
import sys


def on_slope(x0, y0, x1, y1, s, height=0.38):
    length = math.hypot(x1 - x0, y1 - y0)
    tx, ty = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -ty, tx
    if ny < 0:
        nx, ny = -nx, -ny
    x, y = x0 + s * tx, y0 + s * ty
    angle = math.degrees(math.atan2(ty, tx))
    if angle > 90:
        angle -= 180
    elif angle < -90:
        angle += 180
    return round(x + height * nx, 3), round(y + height * ny, 3), round(angle, 2)


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    args = [float(a) for a in sys.argv[1:]]
    x, y, rot = on_slope(*args)
    print(f'"position": [{x}, {y}], "rotation": {rot}')
