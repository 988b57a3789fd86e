#!/usr/bin/env python3
"""Writes the SVG art of the breakable blocks, their shards, the bubble and its burst, the
blow, the fire and the mass area into data/resources/Sprites/Objects/Breakables/.

Run from the repository root: python3 tools/art/breakables_art.py
The pictures follow the game's style: soft gradients (percentage coordinates, the only kind
the SVG rasteriser honours), a dark outline of the material's own hue, one light highlight.
"""
import math
import os
import random

OUT = os.path.join("data", "resources", "Sprites", "Objects", "Breakables")

# name: (light, mid, dark, outline, highlight, opacity)
MATERIALS = {
    "wood": ("#e9b676", "#c98a47", "#8f5527", "#5e3716", "#f7d6a6", 1.0),
    "glass": ("#e8fbff", "#9fe3f5", "#5cbfe0", "#2d7fa3", "#ffffff", 0.72),
    "ice": ("#f4fdff", "#c6ecfa", "#8ccbea", "#4f93b8", "#ffffff", 0.92),
}

SIZE = 80  # a block is 0.8 world units


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def gradient(gid, light, mid, dark, x2="0%", y2="100%"):
    return (f'  <defs>\n    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'      <stop offset="0%" stop-color="{light}"/>\n'
            f'      <stop offset="50%" stop-color="{mid}"/>\n'
            f'      <stop offset="100%" stop-color="{dark}"/>\n'
            f'    </linearGradient>\n  </defs>\n')


def wood_block(cracked):
    light, mid, dark, line, hi, _ = MATERIALS["wood"]
    b = gradient("w", light, mid, dark)
    b += f'  <rect x="3" y="3" width="74" height="74" rx="7" fill="url(#w)" stroke="{line}" stroke-width="3.5"/>\n'
    # a crate: frame and a diagonal brace
    b += f'  <rect x="12" y="12" width="56" height="56" rx="3" fill="none" stroke="{dark}" stroke-width="2.5" stroke-opacity="0.7"/>\n'
    b += f'  <path d="M14 64 L64 14" stroke="{dark}" stroke-width="7" stroke-linecap="round" stroke-opacity="0.55"/>\n'
    b += f'  <path d="M14 64 L64 14" stroke="{light}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>\n'
    b += f'  <path d="M9 8 H58" stroke="{hi}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.85"/>\n'
    for x, y in ((8, 8), (72, 8), (8, 72), (72, 72)):
        b += f'  <circle cx="{x}" cy="{y}" r="2.6" fill="#6b4a2e" stroke="#3b2410" stroke-width="1"/>\n'
    if cracked:
        b += crack_lines(line, hi, [(40, 4), (36, 22), (44, 34), (38, 50), (46, 76)],
                         [(44, 34), (62, 42), (76, 40)], [(36, 22), (20, 26)])
    return svg(SIZE, SIZE, b)


def clear_block(name, cracked):
    light, mid, dark, line, hi, alpha = MATERIALS[name]
    b = gradient("g", light, mid, dark, x2="70%", y2="100%")
    b += (f'  <rect x="3" y="3" width="74" height="74" rx="9" fill="url(#g)" fill-opacity="{alpha}" '
          f'stroke="{line}" stroke-width="3.5"/>\n')
    b += f'  <rect x="9" y="9" width="62" height="62" rx="6" fill="none" stroke="{hi}" stroke-width="2" stroke-opacity="0.55"/>\n'
    b += f'  <path d="M14 30 L30 14" stroke="{hi}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    b += f'  <path d="M16 42 L42 16" stroke="{hi}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    if name == "ice":
        # frost along the bottom and a few bubbles frozen inside
        b += f'  <path d="M6 66 q8 -6 14 0 t14 0 t14 0 t14 0 t12 0 V74 H6 Z" fill="#ffffff" fill-opacity="0.65"/>\n'
        for cx, cy, r in ((54, 30, 3), (60, 42, 2), (48, 50, 2.5)):
            b += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.8"/>\n'
    else:
        b += f'  <path d="M56 64 L66 54" stroke="{hi}" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    if cracked:
        b += crack_lines(line, hi, [(4, 34), (24, 38), (36, 30), (50, 44), (76, 48)],
                         [(36, 30), (40, 12), (34, 4)], [(50, 44), (46, 62), (54, 76)],
                         [(24, 38), (20, 56)])
    return svg(SIZE, SIZE, b)


def glass_ball(cracked):
    light, mid, dark, line, hi, alpha = MATERIALS["glass"]
    b = ('  <defs>\n    <radialGradient id="gb" cx="38%" cy="34%" r="70%">\n'
         f'      <stop offset="0%" stop-color="{light}"/>\n'
         f'      <stop offset="60%" stop-color="{mid}"/>\n'
         f'      <stop offset="100%" stop-color="{dark}"/>\n'
         '    </radialGradient>\n  </defs>\n')
    b += (f'  <circle cx="36" cy="36" r="33" fill="url(#gb)" fill-opacity="{alpha}" stroke="{line}" '
          'stroke-width="3.5"/>\n')
    b += f'  <path d="M14 30 C16 20 24 13 34 11" fill="none" stroke="{hi}" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'  <circle cx="50" cy="50" r="4" fill="{hi}" fill-opacity="0.6"/>\n'
    if cracked:
        b += crack_lines(line, hi, [(8, 40), (26, 36), (36, 44), (52, 38), (66, 44)],
                         [(36, 44), (34, 62)], [(26, 36), (30, 12)])
    return svg(72, 72, b)


def crack_lines(line, hi, *paths):
    out = ""
    for pts in paths:
        d = "M" + " L".join(f"{x} {y}" for x, y in pts)
        out += f'  <path d="{d}" fill="none" stroke="{hi}" stroke-width="4.5" stroke-linejoin="round" stroke-opacity="0.8"/>\n'
        out += f'  <path d="{d}" fill="none" stroke="{line}" stroke-width="2.2" stroke-linejoin="round"/>\n'
    return out


def shard(name, seed):
    light, mid, dark, line, hi, alpha = MATERIALS[name]
    rnd = random.Random(seed)
    n = rnd.choice((3, 4, 5))
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.35, 0.35)
        r = rnd.uniform(8, 14)
        pts.append((17 + r * math.cos(a), 17 + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    b = gradient("s", light, mid, dark, x2="60%", y2="100%")
    b += (f'  <path d="{d}" fill="url(#s)" fill-opacity="{alpha}" stroke="{line}" stroke-width="2.2" '
          f'stroke-linejoin="round"/>\n')
    x0, y0 = pts[0]
    x1, y1 = pts[1]
    b += (f'  <path d="M{(x0 * 2 + 17) / 3:.1f} {(y0 * 2 + 17) / 3:.1f} L{(x1 * 2 + 17) / 3:.1f} '
          f'{(y1 * 2 + 17) / 3:.1f}" stroke="{hi}" stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>\n')
    return svg(34, 34, b)


def bubble():
    b = ('  <defs>\n    <radialGradient id="b" cx="40%" cy="35%" r="65%">\n'
         '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.15"/>\n'
         '      <stop offset="70%" stop-color="#bfe9ff" stop-opacity="0.28"/>\n'
         '      <stop offset="100%" stop-color="#7cc7f2" stop-opacity="0.65"/>\n'
         '    </radialGradient>\n  </defs>\n')
    b += '  <circle cx="60" cy="60" r="55" fill="url(#b)" stroke="#5fb4e6" stroke-width="3" stroke-opacity="0.9"/>\n'
    b += '  <path d="M24 46 C28 32 40 22 54 20" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    b += '  <circle cx="22" cy="60" r="3.5" fill="#ffffff" fill-opacity="0.85"/>\n'
    b += '  <path d="M78 100 C90 94 98 84 101 72" fill="none" stroke="#ff9ed8" stroke-width="3" stroke-linecap="round" stroke-opacity="0.55"/>\n'
    b += '  <path d="M92 40 C96 46 98 52 98 58" fill="none" stroke="#c6f7a8" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.55"/>\n'
    return svg(120, 120, b)


def boom_ray():
    b = ('  <defs>\n    <linearGradient id="r" x1="0%" y1="0%" x2="100%" y2="0%">\n'
         '      <stop offset="0%" stop-color="#bfe9ff" stop-opacity="0"/>\n'
         '      <stop offset="100%" stop-color="#ffffff" stop-opacity="1"/>\n'
         '    </linearGradient>\n  </defs>\n')
    b += '  <path d="M2 6 L30 3 Q36 6 30 9 Z" fill="url(#r)"/>\n'
    b += '  <circle cx="32" cy="6" r="3.2" fill="#ffffff" stroke="#7cc7f2" stroke-width="1.2"/>\n'
    return svg(38, 12, b)


def boom_flash():
    b = ('  <defs>\n    <radialGradient id="f" cx="50%" cy="50%" r="50%">\n'
         '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/>\n'
         '      <stop offset="60%" stop-color="#d8f3ff" stop-opacity="0.6"/>\n'
         '      <stop offset="100%" stop-color="#9fdcff" stop-opacity="0"/>\n'
         '    </radialGradient>\n  </defs>\n')
    b += '  <circle cx="80" cy="80" r="78" fill="url(#f)"/>\n'
    b += '  <circle cx="80" cy="80" r="56" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.8"/>\n'
    return svg(160, 160, b)


def star_path(cx, cy, n, r_out, r_in, phase=0.0, jitter=None):
    pts = []
    for i in range(2 * n):
        a = phase + math.pi * i / n
        r = r_out if i % 2 == 0 else r_in
        if jitter:
            r *= jitter[i % len(jitter)]
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def blow():
    b = ('  <defs>\n    <radialGradient id="o" cx="50%" cy="50%" r="50%">\n'
         '      <stop offset="0%" stop-color="#fff6b0"/>\n'
         '      <stop offset="55%" stop-color="#ffb43c"/>\n'
         '      <stop offset="100%" stop-color="#f0642a"/>\n'
         '    </radialGradient>\n  </defs>\n')
    jit = (1.0, 0.86, 1.08, 0.92, 1.0, 0.8, 1.1)
    b += f'  <path d="{star_path(100, 100, 11, 96, 62, 0.2, jit)}" fill="url(#o)" stroke="#c2410c" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'  <path d="{star_path(100, 100, 9, 60, 40, 0.5, jit)}" fill="#fff3a3" stroke="#ffc94d" stroke-width="3" stroke-linejoin="round"/>\n'
    b += '  <circle cx="100" cy="100" r="22" fill="#ffffff" fill-opacity="0.85"/>\n'
    return svg(200, 200, b)


def smoke():
    b = '  <g fill="#eef1f4" stroke="#b8c0c8" stroke-width="3">\n'
    for cx, cy, r in ((40, 60, 30), (80, 46, 34), (118, 62, 28), (78, 80, 30)):
        b += f'    <circle cx="{cx}" cy="{cy}" r="{r}"/>\n'
    b += '  </g>\n'
    b += '  <path d="M52 44 C60 34 72 30 84 32" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
    return svg(160, 120, b)


def flame(outer, inner_col, w, h):
    b = ('  <defs>\n    <linearGradient id="fl" x1="0%" y1="0%" x2="0%" y2="100%">\n'
         f'      <stop offset="0%" stop-color="{inner_col}"/>\n'
         f'      <stop offset="100%" stop-color="{outer}"/>\n'
         '    </linearGradient>\n  </defs>\n')
    cx = w / 2
    d = (f"M{cx} 2 C{cx + w * 0.12} {h * 0.25} {w - 4} {h * 0.4} {w - 4} {h * 0.68} "
         f"C{w - 4} {h * 0.88} {cx + w * 0.22} {h - 2} {cx} {h - 2} "
         f"C{cx - w * 0.22} {h - 2} 4 {h * 0.88} 4 {h * 0.68} "
         f"C4 {h * 0.48} {cx - w * 0.18} {h * 0.4} {cx - w * 0.06} {h * 0.18} "
         f"C{cx - w * 0.02} {h * 0.3} {cx + w * 0.02} {h * 0.32} {cx} 2 Z")
    b += f'  <path d="{d}" fill="url(#fl)" stroke="{outer}" stroke-width="2" stroke-linejoin="round"/>\n'
    return svg(int(w), int(h), b)


def logs():
    b = gradient("lg", "#b0733c", "#8a5226", "#5e3716")
    b += '  <rect x="6" y="22" width="148" height="18" rx="9" fill="url(#lg)" stroke="#3b2410" stroke-width="3" transform="rotate(-8 80 31)"/>\n'
    b += '  <rect x="6" y="22" width="148" height="18" rx="9" fill="url(#lg)" stroke="#3b2410" stroke-width="3" transform="rotate(8 80 31)"/>\n'
    for cx in (14, 146):
        b += f'  <circle cx="{cx}" cy="31" r="6" fill="#e8c48f" stroke="#5e3716" stroke-width="2"/>\n'
    b += '  <ellipse cx="80" cy="46" rx="70" ry="5" fill="#3b2410" fill-opacity="0.25"/>\n'
    return svg(160, 52, b)


def mass_plate():
    b = gradient("m", "#9aa4ae", "#6e7883", "#48515b")
    b += '  <rect x="3" y="3" width="194" height="34" rx="8" fill="url(#m)" stroke="#2f353c" stroke-width="3.5"/>\n'
    b += '  <path d="M14 11 H150" stroke="#dfe5eb" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    for x in (14, 186):
        b += f'  <circle cx="{x}" cy="20" r="4" fill="#3d444c" stroke="#23282d" stroke-width="1.2"/>\n'
    # a weight with "kg" stamped on it, in the middle
    b += '  <path d="M84 33 L90 12 H110 L116 33 Z" fill="#545d67" stroke="#23282d" stroke-width="2.5" stroke-linejoin="round"/>\n'
    b += '  <circle cx="100" cy="10" r="5" fill="none" stroke="#23282d" stroke-width="2.5"/>\n'
    b += '  <text x="100" y="29" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="11" fill="#e9eef2" text-anchor="middle">kg</text>\n'
    return svg(200, 40, b)


def mass_zone():
    b = '  <rect x="2" y="2" width="196" height="86" rx="10" fill="#8b5cf6" fill-opacity="0.22" stroke="#7c3aed" stroke-opacity="0.5" stroke-width="3"/>\n'
    b += '  <rect x="6" y="58" width="188" height="28" rx="8" fill="#8b5cf6" fill-opacity="0.2"/>\n'
    for x in (40, 100, 160):
        b += (f'  <path d="M{x} 22 V56 M{x - 11} 45 L{x} 57 L{x + 11} 45" fill="none" stroke="#6d28d9" '
              'stroke-width="6" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.75"/>\n')
        b += (f'  <path d="M{x} 22 V56 M{x - 11} 45 L{x} 57 L{x + 11} 45" fill="none" stroke="#f5f3ff" '
              'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(200, 90, b)


def pic_boom():
    b = ''
    for i in range(8):
        a = math.pi * i / 4
        x0, y0 = 40 + 22 * math.cos(a), 34 + 22 * math.sin(a)
        x1, y1 = 40 + 32 * math.cos(a), 34 + 32 * math.sin(a)
        b += (f'  <path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="#ffffff" stroke-width="5" '
              'stroke-linecap="round"/>\n')
        b += (f'  <path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="#4fb3ea" stroke-width="2.5" '
              'stroke-linecap="round"/>\n')
    b += ('  <g transform="translate(22 36) scale(0.62)">\n'
          '    <path d="M26 8 C26 2 36 2 36 8 L36 40 C40 36 48 38 48 44 C52 41 60 43 59 50 C63 48 68 52 66 60 '
          'L62 76 C60 84 54 88 46 88 L30 88 C22 88 18 84 14 78 L5 60 C2 54 9 49 14 54 L26 64 Z" '
          'fill="#fff3e6" stroke="#6b4a35" stroke-width="4" stroke-linejoin="round"/>\n  </g>\n')
    return svg(80, 100, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "woodBlock": wood_block(False), "woodBlockCrack": wood_block(True),
        "glassBlock": clear_block("glass", False), "glassBlockCrack": clear_block("glass", True),
        "iceBlock": clear_block("ice", False), "iceBlockCrack": clear_block("ice", True),
        "glassBall": glass_ball(False), "glassBallCrack": glass_ball(True),
        "bubble": bubble(), "boomRay": boom_ray(), "boomFlash": boom_flash(),
        "blow": blow(), "smoke": smoke(),
        "flameOuter": flame("#e8461c", "#ffb02e", 84, 130),
        "flameInner": flame("#ff9a1f", "#fff3a0", 48, 84),
        "fireLogs": logs(), "massPlate": mass_plate(), "massZone": mass_zone(),
        "picBoom": pic_boom(),
    }
    for material in MATERIALS:
        for i in range(3):
            files[f"{material}Shard{i + 1}"] = shard(material, 31 * i + sum(map(ord, material)))
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} pictures to {OUT}")


if __name__ == "__main__":
    main()
