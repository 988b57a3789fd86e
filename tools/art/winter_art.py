#!/usr/bin/env python3
"""Writes the winter level art: falling snow for the scenery, icicles to hang under ledges,
snow caps for rock tops, and the snow block (a weak breakable) with its crack and shards.

Run from the repository root: python3 tools/art/winter_art.py
The pictures follow the game's style: soft gradients (percentage coordinates, the only kind
the SVG rasteriser honours), a dark outline of the material's own hue, one light highlight.
The snowfall is seeded, so the same files come out every run.
"""
import math
import os
import random

FONS = os.path.join("data", "resources", "Sprites", "Fons", "Winter")
BREAK = os.path.join("data", "resources", "Sprites", "Objects", "Breakables")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def flake(x, y, r, opacity):
    # A soft round flake with a brighter core; the big ones get a six-armed star.
    out = [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 1.6:.1f}" fill="#FFFFFF" '
           f'fill-opacity="{opacity * 0.25:.2f}"/>',
           f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#FFFFFF" '
           f'fill-opacity="{opacity:.2f}"/>']
    if r > 4.2:
        arm = r * 2.2
        for dx, dy in ((arm, 0), (arm * 0.5, arm * 0.87), (arm * 0.5, -arm * 0.87)):
            out.append(f'<path d="M{x - dx:.1f} {y - dy:.1f} L{x + dx:.1f} {y + dy:.1f}" '
                       f'stroke="#FFFFFF" stroke-opacity="{opacity * 0.8:.2f}" '
                       f'stroke-width="1.6" stroke-linecap="round"/>')
    return "\n".join(out)


def snowfall(name, seed, count, rmin, rmax, opacity):
    # Covers the whole view (15.2 x 8.55 units at 100 pixels a unit) with a margin.
    w, h = 1640, 940
    rnd = random.Random(seed)
    body = [flake(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(rmin, rmax),
                  rnd.uniform(opacity * 0.6, opacity)) for _ in range(count)]
    write(FONS, name, svg(w, h, "\n".join(body) + "\n"))


def icicles(name, seed, width, count):
    # A snowy rim with icicles of uneven length hanging from it.
    rnd = random.Random(seed)
    h = 120
    defs = ('<defs><linearGradient id="ice" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0%" stop-color="#F4FDFF"/><stop offset="55%" stop-color="#BFE6F7"/>'
            '<stop offset="100%" stop-color="#7FBCDD"/></linearGradient></defs>')
    body = [defs]
    step = width / count
    for i in range(count):
        cx = step * (i + 0.5) + rnd.uniform(-step * 0.2, step * 0.2)
        half = step * rnd.uniform(0.28, 0.42)
        length = rnd.uniform(40, h - 8) if i % 2 == 0 else rnd.uniform(24, 70)
        body.append(f'<path d="M{cx - half:.1f} 14 L{cx + half:.1f} 14 L{cx + 1:.1f} {length:.1f} '
                    f'L{cx - 1:.1f} {length:.1f} Z" fill="url(#ice)" stroke="#4F93B8" '
                    f'stroke-width="2.5" stroke-linejoin="round"/>')
        body.append(f'<path d="M{cx - half * 0.45:.1f} 18 L{cx - half * 0.15:.1f} '
                    f'{length * 0.6:.1f}" stroke="#FFFFFF" stroke-opacity="0.8" '
                    f'stroke-width="2.5" stroke-linecap="round"/>')
    body.append(f'<path d="M0 4 C{width * 0.25:.0f} -2 {width * 0.75:.0f} -2 {width} 4 '
                f'L{width} 18 C{width * 0.7:.0f} 24 {width * 0.3:.0f} 22 0 18 Z" '
                f'fill="#FFFFFF" stroke="#B7CCE0" stroke-width="2"/>')
    write(FONS, name, svg(width, h, "\n".join(body) + "\n"))


def snowcap(name, width):
    # A soft pillow of snow to lay on a flat rock top, with two drips over the edge.
    h = 46
    body = (
        '<defs><linearGradient id="snow" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0%" stop-color="#FFFFFF"/><stop offset="100%" stop-color="#DCE8F3"/>'
        '</linearGradient></defs>\n'
        f'<path d="M2 30 C6 8 {width * 0.3:.0f} 4 {width * 0.5:.0f} 8 C{width * 0.7:.0f} 2 '
        f'{width - 8} 8 {width - 2} 30 C{width - 6} 40 {width - 18} 44 {width - 24} 36 '
        f'C{width * 0.6:.0f} 40 {width * 0.3:.0f} 38 24 38 C16 46 4 42 2 30 Z" '
        'fill="url(#snow)" stroke="#AFC4DA" stroke-width="2.5" stroke-linejoin="round"/>\n'
        f'<path d="M{width * 0.18:.0f} 14 C{width * 0.35:.0f} 8 {width * 0.55:.0f} 10 '
        f'{width * 0.68:.0f} 12" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" '
        'fill="none"/>\n')
    write(FONS, name, svg(width, h, body))


def snow_block(name, cracked):
    # A packed snow block: white with blue shade, a lumpy outline; cracked shows a fault line.
    s = 80
    body = [
        '<defs><linearGradient id="snow" x1="0%" y1="0%" x2="100%" y2="100%">'
        '<stop offset="0%" stop-color="#FFFFFF"/><stop offset="60%" stop-color="#E6EFF7"/>'
        '<stop offset="100%" stop-color="#BCD0E3"/></linearGradient></defs>',
        '<path d="M6 10 C14 3 28 6 40 4 C54 3 68 5 75 10 C78 26 76 50 76 70 C70 77 52 76 40 76 '
        'C26 77 12 78 5 72 C3 52 4 28 6 10 Z" fill="url(#snow)" stroke="#8FA9C4" '
        'stroke-width="3" stroke-linejoin="round"/>',
        '<circle cx="24" cy="52" r="3" fill="#C9D9E8"/><circle cx="56" cy="30" r="2.5" '
        'fill="#C9D9E8"/><circle cx="50" cy="60" r="2" fill="#C9D9E8"/>',
        '<path d="M14 16 C24 11 36 12 44 12" stroke="#FFFFFF" stroke-width="5" '
        'stroke-linecap="round" fill="none"/>',
    ]
    if cracked:
        body.append('<path d="M40 6 L34 24 L46 36 L30 52 L38 74 M46 36 L64 44" stroke="#6F8DAD" '
                    'stroke-width="2.5" fill="none" stroke-linejoin="round"/>')
    write(BREAK, name, svg(s, s, "\n".join(body) + "\n"))


def snow_shard(name, seed):
    rnd = random.Random(seed)
    pts = []
    for i in range(6):
        a = i / 6 * 6.283
        r = rnd.uniform(10, 17)
        pts.append(f"{20 + r * math.cos(a):.1f} {20 + r * math.sin(a):.1f}")
    body = (f'<path d="M{" L".join(pts)} Z" fill="#F4F8FC" stroke="#8FA9C4" stroke-width="2.5" '
            'stroke-linejoin="round"/>\n<circle cx="16" cy="15" r="3.5" fill="#FFFFFF"/>\n')
    write(BREAK, name, svg(40, 40, body))


def main():
    snowfall("snowfallFar", 42, 170, 1.4, 3.0, 0.7)
    snowfall("snowfallNear", 43, 46, 3.2, 5.6, 0.9)
    icicles("icicles", 7, 200, 6)
    icicles("iciclesWide", 8, 320, 9)
    snowcap("snowcap", 200)
    snow_block("snowBlock", False)
    snow_block("snowBlockCrack", True)
    snow_shard("snowShard", 3)


if __name__ == "__main__":
    main()
