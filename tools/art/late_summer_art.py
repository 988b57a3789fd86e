#!/usr/bin/env python3
"""Writes the last summer's level art (levels 66..): a golden evening sky with a low sun, far
hills of ripe fields, warm evening clouds, sun-baked russet rock, and the scenery: sunflowers,
a haystack, a strip of ripe wheat, a tuft of dry grass for rock rims and drifting seed fluff.

Run from the repository root: python3 tools/art/late_summer_art.py
The pictures follow the game's style: soft gradients (percentage coordinates, the only kind
the SVG rasteriser honours), a dark outline of the material's own hue, one light highlight.
Everything scattered (pebbles, seeds, wheat ears) is seeded, so the same files come out every
run.
"""
import math
import os
import random

FONS = os.path.join("data", "resources", "Sprites", "Fons", "LateSummer")

# The view is 15.2 x 8.55 units at 100 pixels a unit; full-view pictures have a margin.
VIEW_W, VIEW_H = 1640, 940


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def write(name, text):
    os.makedirs(FONS, exist_ok=True)
    with open(os.path.join(FONS, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def vgrad(gid, stops):
    out = [f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">']
    out += [f'<stop offset="{o}%" stop-color="{c}"/>' for o, c in stops]
    return "".join(out) + "</linearGradient>"


def sky():
    # Evening: amber high up, honey in the middle, a pale glow at the horizon; the sun sits low
    # left of the middle with a wide halo, and long thin clouds lit pink from below.
    rnd = random.Random(66)
    defs = ('<defs>' + vgrad("air", [(0, "#E58F4F"), (45, "#F6BC6C"), (80, "#FCDDA0"),
                                    (100, "#FFF0CC")]) +
            '<radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#FFF6D8" stop-opacity="0.9"/>'
            '<stop offset="40%" stop-color="#FFE3A0" stop-opacity="0.45"/>'
            '<stop offset="100%" stop-color="#FFD27A" stop-opacity="0"/></radialGradient>' +
            vgrad("sun", [(0, "#FFF7D6"), (100, "#FFC25A")]) + '</defs>')
    body = [defs, f'<rect width="{VIEW_W}" height="{VIEW_H}" fill="url(#air)"/>',
            '<circle cx="640" cy="470" r="330" fill="url(#glow)"/>',
            '<circle cx="640" cy="470" r="92" fill="url(#sun)"/>',
            '<circle cx="614" cy="442" r="30" fill="#FFFDF0" fill-opacity="0.55"/>']
    streaks = ['<g fill="#F7A27E" fill-opacity="0.55">']
    for _ in range(7):
        cx, cy = rnd.uniform(80, 1560), rnd.uniform(120, 460)
        streaks.append(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rnd.uniform(90, 210):.0f}" '
                       f'ry="{rnd.uniform(6, 13):.0f}"/>')
    streaks.append('</g><g fill="#FFE7B8" fill-opacity="0.5">')
    for _ in range(4):
        cx, cy = rnd.uniform(200, 1500), rnd.uniform(80, 300)
        streaks.append(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rnd.uniform(70, 150):.0f}" '
                       f'ry="{rnd.uniform(4, 8):.0f}"/>')
    streaks.append('</g>')
    body += streaks
    write("sky", svg(VIEW_W, VIEW_H, "\n".join(body) + "\n"))


def far():
    # Three bands of hills: a hazy peach one, a field of ripe wheat with furrow lines, and a
    # near band of stubble with round bales and dark evening trees.
    rnd = random.Random(67)
    w, h = VIEW_W, 520
    defs = ('<defs>' + vgrad("haze", [(0, "#EDC294"), (100, "#E2AE7E")]) +
            vgrad("field", [(0, "#EBC163"), (100, "#D9A444")]) +
            vgrad("stubble", [(0, "#D7A047"), (100, "#B98233")]) +
            vgrad("crown", [(0, "#8E8A3E"), (100, "#66652C")]) + '</defs>')
    body = [defs,
            '<path d="M0 200 C140 150 260 140 380 176 C500 212 600 138 740 118 C880 100 960 178 '
            '1090 160 C1210 144 1300 96 1420 112 C1520 126 1590 164 1640 160 L1640 520 L0 520 Z" '
            'fill="url(#haze)"/>',
            '<path d="M0 300 C160 250 300 256 440 290 C580 324 660 258 820 246 C980 236 1070 318 '
            '1230 300 C1380 284 1490 238 1640 262 L1640 520 L0 520 Z" fill="url(#field)"/>']
    furrows = ['<g fill="none" stroke="#C8913A" stroke-opacity="0.55" stroke-width="3">']
    for i in range(6):
        y = 300 + i * 34
        furrows.append(f'<path d="M0 {y + 14} C400 {y - 20} 900 {y + 26} 1640 {y - 8}"/>')
    furrows.append('</g>')
    body += furrows
    body.append('<path d="M0 410 C180 370 340 380 520 404 C700 428 820 380 1000 376 C1180 372 '
                '1300 420 1460 408 C1560 400 1610 392 1640 394 L1640 520 L0 520 Z" '
                'fill="url(#stubble)"/>')
    trees = ['<g>']
    for x in (150, 610, 1010, 1480):
        x += rnd.uniform(-30, 30)
        y = 392 + rnd.uniform(-10, 6)
        trees.append(f'<rect x="{x - 4:.0f}" y="{y:.0f}" width="8" height="26" fill="#6B4A2A"/>')
        trees.append(f'<circle cx="{x:.0f}" cy="{y - 12:.0f}" r="24" fill="url(#crown)"/>')
        trees.append(f'<circle cx="{x + 18:.0f}" cy="{y - 2:.0f}" r="16" fill="url(#crown)"/>')
    trees.append('</g>')
    body += trees
    bales = ['<g>']
    for x in (330, 420, 780, 1240, 1320):
        y = 420 + rnd.uniform(-6, 10)
        bales.append(f'<ellipse cx="{x:.0f}" cy="{y + 10:.0f}" rx="20" ry="5" fill="#8A5E26" '
                     'fill-opacity="0.4"/>')
        bales.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="13" fill="#E9BE5E" '
                     'stroke="#A8752E" stroke-width="2"/>')
        bales.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="6" fill="none" stroke="#C3913F" '
                     'stroke-width="2"/>')
    bales.append('</g>')
    body += bales
    write("far", svg(w, h, "\n".join(body) + "\n"))


def cloud():
    # A puffy cloud lit from the low sun: cream on top, peach and rose underneath.
    shape = ("M40 150 C8 150 6 108 40 102 C34 70 70 52 100 68 C112 30 170 18 198 52 C222 24 280 "
             "34 282 80 C320 78 346 108 330 136 C324 148 310 152 296 152 Z")
    body = ('<defs>' + vgrad("body", [(0, "#FFF4DC"), (60, "#FFD7A8"), (100, "#F2A987")]) +
            '</defs>\n'
            f'<path d="{shape}" fill="#E89A7E" fill-opacity="0.45" transform="translate(4 8)"/>\n'
            f'<path d="{shape}" fill="url(#body)"/>\n'
            '<ellipse cx="150" cy="60" rx="34" ry="13" fill="#FFFBEE" fill-opacity="0.9"/>\n')
    write("cloud", svg(360, 170, body))


def sunflower(cx, cy, r, lean, rnd):
    # A head of pointed golden petals round a brown seed disc, on a stem with two leaves.
    out = []
    base_y = 300
    sx = cx - lean
    out.append(f'<path d="M{sx:.1f} {base_y} C{sx + lean * 0.2:.1f} {cy + 90:.1f} '
               f'{cx - lean * 0.3:.1f} {cy + 40:.1f} {cx:.1f} {cy:.1f}" stroke="#5E8A2E" '
               'stroke-width="7" fill="none" stroke-linecap="round"/>')
    for side in (-1, 1):
        ly = cy + rnd.uniform(70, 120)
        lx = sx + (cx - sx) * 0.4
        out.append(f'<path d="M{lx:.1f} {ly:.1f} C{lx + side * 20:.1f} {ly - 26:.1f} '
                   f'{lx + side * 46:.1f} {ly - 22:.1f} {lx + side * 56:.1f} {ly - 6:.1f} '
                   f'C{lx + side * 40:.1f} {ly + 8:.1f} {lx + side * 18:.1f} {ly + 8:.1f} '
                   f'{lx:.1f} {ly:.1f} Z" fill="url(#leaf)" stroke="#3F6A22" stroke-width="2"/>')
    petals = 16
    for i in range(petals):
        a = i / petals * 2 * math.pi + rnd.uniform(-0.05, 0.05)
        tip = r * rnd.uniform(1.85, 2.05)
        ca, sa = math.cos(a), math.sin(a)
        pa, pb = math.cos(a + 0.22), math.sin(a + 0.22)
        qa, qb = math.cos(a - 0.22), math.sin(a - 0.22)
        out.append(f'<path d="M{cx + pa * r:.1f} {cy + pb * r:.1f} L{cx + ca * tip:.1f} '
                   f'{cy + sa * tip:.1f} L{cx + qa * r:.1f} {cy + qb * r:.1f} Z" '
                   'fill="url(#petal)" stroke="#C77E12" stroke-width="1.6" '
                   'stroke-linejoin="round"/>')
    out.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="url(#disc)" '
               'stroke="#3E2612" stroke-width="2.5"/>')
    for _ in range(9):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, r * 0.7)
        out.append(f'<circle cx="{cx + math.cos(a) * d:.1f}" cy="{cy + math.sin(a) * d:.1f}" '
                   'r="2" fill="#2E1B0C" fill-opacity="0.7"/>')
    out.append(f'<ellipse cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.4:.1f}" rx="{r * 0.35:.1f}" '
               f'ry="{r * 0.18:.1f}" fill="#FFFFFF" fill-opacity="0.25"/>')
    return out


def sunflowers():
    rnd = random.Random(68)
    defs = ('<defs>' + vgrad("petal", [(0, "#FFE27A"), (100, "#F5A623")]) +
            '<radialGradient id="disc" cx="40%" cy="35%" r="70%"><stop offset="0%" '
            'stop-color="#8A5A2B"/><stop offset="100%" stop-color="#4A2C14"/></radialGradient>' +
            vgrad("leaf", [(0, "#8DB547"), (100, "#557F2A")]) + '</defs>')
    body = [defs, '<ellipse cx="110" cy="296" rx="92" ry="7" fill="#7A5024" '
            'fill-opacity="0.35"/>']
    body += sunflower(62, 120, 19, -10, rnd)
    body += sunflower(150, 70, 23, 14, rnd)
    body += sunflower(108, 168, 16, 4, rnd)
    write("sunflowers", svg(220, 304, "\n".join(body) + "\n"))


def haystack():
    # A rounded stack of hay with straw strokes, a darker base and a shadow.
    rnd = random.Random(69)
    w, h = 240, 170
    body = ['<defs>' + vgrad("hay", [(0, "#F7D77E"), (60, "#E3B354"), (100, "#BF8A36")]) +
            '</defs>',
            '<ellipse cx="120" cy="162" rx="112" ry="8" fill="#7A5024" fill-opacity="0.35"/>',
            '<path d="M14 160 C10 110 40 56 88 28 C108 16 132 16 152 28 C200 56 230 110 226 160 '
            'C160 168 80 168 14 160 Z" fill="url(#hay)" stroke="#9A6A2A" stroke-width="3" '
            'stroke-linejoin="round"/>']
    strokes = ['<g fill="none" stroke="#B8842F" stroke-width="2" stroke-linecap="round">']
    for _ in range(26):
        x = rnd.uniform(34, 206)
        y = rnd.uniform(50, 150)
        if abs(x - 120) > (y - 18) * 0.9:
            continue
        dx = rnd.uniform(-10, 10)
        strokes.append(f'<path d="M{x:.1f} {y:.1f} l{dx:.1f} {rnd.uniform(10, 18):.1f}"/>')
    strokes.append('</g>')
    body += strokes
    body.append('<path d="M60 60 C84 38 112 30 138 34" stroke="#FFF1C0" stroke-width="6" '
                'stroke-linecap="round" fill="none" stroke-opacity="0.8"/>')
    body.append('<path d="M22 132 C90 144 150 144 218 132" stroke="#A87530" stroke-width="3" '
                'fill="none"/>')
    for x in (64, 150, 196):
        body.append(f'<path d="M{x} 160 l-8 -14 M{x} 160 l6 -16 M{x} 160 l14 -10" '
                    'stroke="#D9A84A" stroke-width="2" stroke-linecap="round"/>')
    write("haystack", svg(w, h, "\n".join(body) + "\n"))


def wheat():
    # A strip of ripe wheat: stalks with grain ears, some bowing under their weight.
    rnd = random.Random(70)
    w, h = 260, 130
    body = ['<defs>' + vgrad("ear", [(0, "#FBE08A"), (100, "#D9A040")]) + '</defs>']
    stalks = []
    ears = []
    for i in range(13):
        x = 10 + i * 19 + rnd.uniform(-5, 5)
        top = rnd.uniform(18, 44)
        bow = rnd.uniform(-14, 14)
        tx, ty = x + bow, top
        stalks.append(f'<path d="M{x:.1f} {h} Q{x + bow * 0.2:.1f} {(h + top) / 2:.1f} '
                      f'{tx:.1f} {ty:.1f}" stroke="#C89A45" stroke-width="2.5" fill="none"/>')
        angle = math.degrees(math.atan2(bow, 40))
        g = [f'<g transform="translate({tx:.1f} {ty:.1f}) rotate({angle:.0f})">']
        for k in range(5):
            y = -k * 6
            g.append(f'<ellipse cx="-3" cy="{y}" rx="3" ry="5" fill="url(#ear)" '
                     'stroke="#A8742A" stroke-width="1"/>')
            g.append(f'<ellipse cx="3" cy="{y - 3}" rx="3" ry="5" fill="url(#ear)" '
                     'stroke="#A8742A" stroke-width="1"/>')
        g.append('<path d="M0 -28 l-2 -14 M0 -28 l3 -13" stroke="#D9B060" stroke-width="1.2"/>')
        g.append('</g>')
        ears.append("".join(g))
    body += stalks + ears
    write("wheat", svg(w, h, "\n".join(body) + "\n"))


def straw_tuft():
    # Dry grass to tuck on a rock's rim: pale straw blades leaning every way, a few seed heads.
    rnd = random.Random(71)
    w, h = 160, 70
    body = ['<defs>' + vgrad("straw", [(0, "#F4DC8E"), (100, "#C9A04A")]) + '</defs>']
    for i in range(15):
        x = 12 + i * 9.6 + rnd.uniform(-3, 3)
        tip = rnd.uniform(6, 30)
        lean = rnd.uniform(-22, 22)
        body.append(f'<path d="M{x - 3:.1f} {h} Q{x + lean * 0.4:.1f} {(h + tip) / 2:.1f} '
                    f'{x + lean:.1f} {tip:.1f} Q{x + lean * 0.3 + 2:.1f} {(h + tip) / 2:.1f} '
                    f'{x + 3:.1f} {h} Z" fill="url(#straw)" stroke="#A57D34" '
                    'stroke-width="1.2" stroke-linejoin="round"/>')
    for x in (40, 96, 130):
        body.append(f'<ellipse cx="{x}" cy="{rnd.uniform(8, 16):.1f}" rx="3" ry="7" '
                    'fill="#E8C46A" stroke="#A57D34" stroke-width="1"/>')
    write("strawTuft", svg(w, h, "\n".join(body) + "\n"))


def seed(x, y, r, opacity, tilt):
    # A drifting seed: a white fluff of fine rays on a short stalk with a dark seed.
    out = [f'<g transform="translate({x:.1f} {y:.1f}) rotate({tilt:.0f})" '
           f'stroke="#FFFDF4" stroke-opacity="{opacity:.2f}" fill="none">']
    rays = 7 if r > 4 else 5
    for i in range(rays):
        a = math.pi + (i + 0.5) / rays * math.pi
        out.append(f'<path d="M0 0 L{math.cos(a) * r * 2:.1f} {math.sin(a) * r * 2:.1f}" '
                   'stroke-width="1.1"/>')
    out.append(f'<circle cx="0" cy="{-r * 0.6:.1f}" r="{r * 1.3:.1f}" fill="#FFFDF4" '
               f'fill-opacity="{opacity * 0.22:.2f}" stroke="none"/>')
    out.append(f'<path d="M0 0 L0 {r * 1.8:.1f}" stroke="#E8D8B0" stroke-width="1.2"/>')
    out.append(f'<ellipse cx="0" cy="{r * 2.1:.1f}" rx="1.3" ry="{max(1.6, r * 0.45):.1f}" '
               'fill="#8A6A3A" stroke="none"/>')
    out.append('</g>')
    return "".join(out)


def seeds(name, seed_no, count, rmin, rmax, opacity):
    rnd = random.Random(seed_no)
    body = [seed(rnd.uniform(0, VIEW_W), rnd.uniform(0, VIEW_H), rnd.uniform(rmin, rmax),
                 rnd.uniform(opacity * 0.6, opacity), rnd.uniform(-35, 35)) for _ in range(count)]
    write(name, svg(VIEW_W, VIEW_H, "\n".join(body) + "\n"))


def rock():
    # Sun-baked sandstone: warm terracotta laid down in wavy strata of honey and rust, a few
    # rounded pebbles with a light top, grit and dry cracks. The tile repeats: the strata's
    # waves have the tile's width as their period, and what crosses an edge is drawn twice.
    rnd = random.Random(72)
    s = 300
    body = ['<defs><linearGradient id="stone" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#F0C58A"/><stop offset="100%" stop-color="#C98A52"/>'
            '</linearGradient></defs>',
            f'<rect width="{s}" height="{s}" fill="#B8693A"/>']
    bands = [(18, 26, "#CF8A4E"), (70, 16, "#A3552E"), (118, 30, "#D69A5C"),
             (176, 14, "#9C4F2A"), (214, 24, "#C97E46"), (262, 12, "#A65A30")]
    for y, thick, colour in bands:
        amp = rnd.uniform(5, 10)
        phase = rnd.uniform(0, 2 * math.pi)
        top = [(x, y + amp * math.sin(2 * math.pi * x / s + phase)) for x in range(0, s + 1, 25)]
        bottom = [(x, y + thick + amp * 0.7 * math.sin(2 * math.pi * x / s + phase + 0.6))
                  for x in range(s, -1, -25)]
        pts = " L".join(f"{x:.0f} {yy:.1f}" for x, yy in top + bottom)
        body.append(f'<path d="M{pts} Z" fill="{colour}" fill-opacity="0.85"/>')

    def wrapped(x, y, draw):
        out = [draw(x, y)]
        if x < 60:
            out.append(draw(x + s, y))
        if y < 60:
            out.append(draw(x, y + s))
        if x > s - 60:
            out.append(draw(x - s, y))
        if y > s - 60:
            out.append(draw(x, y - s))
        return out

    pebbles = ['<g>']
    for _ in range(6):
        x, y = rnd.uniform(0, s), rnd.uniform(0, s)
        rx = rnd.uniform(10, 17)
        ry = rx * 0.7
        tilt = rnd.uniform(-25, 25)

        def pebble(px, py, rx=rx, ry=ry, tilt=tilt):
            return (f'<g transform="translate({px:.1f} {py:.1f}) rotate({tilt:.0f})">'
                    f'<ellipse cx="0" cy="2" rx="{rx + 2:.1f}" ry="{ry + 2:.1f}" fill="#7A3A1C"/>'
                    f'<ellipse cx="0" cy="0" rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#stone)"/>'
                    f'<ellipse cx="{-rx * 0.3:.1f}" cy="{-ry * 0.4:.1f}" rx="{rx * 0.4:.1f}" '
                    f'ry="{ry * 0.25:.1f}" fill="#FFF4D8" fill-opacity="0.45"/></g>')
        pebbles += wrapped(x, y, pebble)
    pebbles.append('</g>')
    body += pebbles
    grit = ['<g fill="#7A3A1C" fill-opacity="0.8">']
    for _ in range(30):
        grit.append(f'<circle cx="{rnd.uniform(0, s):.1f}" cy="{rnd.uniform(0, s):.1f}" '
                    f'r="{rnd.uniform(1.2, 2.6):.1f}"/>')
    grit.append('</g>')
    body += grit
    cracks = ['<g fill="none" stroke="#6E2E14" stroke-opacity="0.5" stroke-width="2.5" '
              'stroke-linecap="round">']
    for _ in range(5):
        x, y = rnd.uniform(40, s - 40), rnd.uniform(40, s - 40)
        a = rnd.uniform(1.1, 2.0)
        ex, ey = x + math.cos(a) * 30, y + math.sin(a) * 30
        mx, my = (x + ex) / 2 + rnd.uniform(-8, 8), (y + ey) / 2
        cracks.append(f'<path d="M{x:.1f} {y:.1f} Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f} '
                      f'l{rnd.uniform(-9, 9):.1f} 9"/>')
    cracks.append('</g>')
    body += cracks
    write("rock", svg(s, s, "\n".join(body) + "\n"))


def main():
    sky()
    far()
    cloud()
    sunflowers()
    haystack()
    wheat()
    straw_tuft()
    seeds("seedsFar", 73, 60, 2.2, 3.4, 0.75)
    seeds("seedsNear", 74, 18, 4.6, 6.4, 0.95)
    rock()


if __name__ == "__main__":
    main()
