#!/usr/bin/python3
"""Looks for hairline seams in rendered frames: straight runs, one pixel thick, of pixels unlike
the pixels on both sides of them while those two sides match (a row or column of sky showing
through a textured rock, for one). Prints each run as "file: row|column at x,y length n" and,
with --crops DIR, writes a zoomed crop around each.

    scripts/find_seams.py /tmp/frames/*.png [--min-run 4] [--crops /tmp/seams]

Needs Pillow and NumPy (the Debian packages python3-pil and python3-numpy)."""

import argparse
import os

import numpy as np
from PIL import Image

UNLIKE = 90  # summed RGB difference from each side
ALIKE = 40   # summed RGB difference between the two sides


def runs(mask, min_run):
    """(y, x0, length) of horizontal runs of True at least min_run long."""
    out = []
    for y in range(mask.shape[0]):
        row = np.concatenate(([False], mask[y], [False])).astype(np.int8)
        edges = np.flatnonzero(np.diff(row))
        for start, end in zip(edges[::2], edges[1::2]):
            if end - start >= min_run:
                out.append((y, int(start), int(end - start)))
    return out


def seams(rgb, min_run):
    """Horizontal and vertical hairlines of an H x W x 3 int array."""
    found = []
    for kind, a in (("row", rgb), ("column", rgb.transpose(1, 0, 2))):
        mid, before, after = a[1:-1], a[:-2], a[2:]
        unlike = lambda p, q: np.abs(p - q).sum(axis=2) > UNLIKE
        mask = unlike(mid, before) & unlike(mid, after) & (np.abs(before - after).sum(axis=2) < ALIKE)
        for y, x, n in runs(mask, min_run):
            found.append((kind, x, y + 1, n) if kind == "row" else (kind, y + 1, x, n))
    return found


def main():
    p = argparse.ArgumentParser()
    p.add_argument("frames", nargs="+")
    p.add_argument("--min-run", type=int, default=4)
    p.add_argument("--crops")
    a = p.parse_args()
    total = 0
    for f in a.frames:
        image = Image.open(f).convert("RGB")
        rgb = np.asarray(image).astype(np.int32)
        for i, (kind, x, y, n) in enumerate(seams(rgb, a.min_run)):
            total += 1
            print(f"{f}: {kind} at {x},{y} length {n}")
            if a.crops:
                os.makedirs(a.crops, exist_ok=True)
                box = (max(0, x - 24), max(0, y - 24), x + 24 + (n if kind == "row" else 0),
                       y + 24 + (n if kind == "column" else 0))
                crop = image.crop(box)
                crop = crop.resize((crop.width * 6, crop.height * 6), Image.NEAREST)
                crop.save(os.path.join(a.crops, f"{os.path.basename(f)[:-4]}_{i}.png"))
    print(f"{total} seams in {len(a.frames)} frames")


if __name__ == "__main__":
    main()
