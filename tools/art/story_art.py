#!/usr/bin/env python3
"""Writes the story's picture panels and the main menu's scenery (SVG) under
data/resources/Sprites/Story/ and data/resources/Sprites/Menus/Menu/.

The four panels tell, without words, why the piggy is hungry:
  1. plenty: under the oak the piggy sits by a basket heaped with acorns, happy;
  2. the storm: a black cloud's wind tips the basket and whirls the acorns away;
  3. scattered: the acorns hang on ropes from pegs, lie on planks and float in a bubble,
     far over a gap, and the little piggy looks up at them;
  4. hungry: the piggy holds its rumbling tummy and dreams of an acorn.
Run from the repository root: python3 tools/art/story_art.py
"""
import math
import os

STORY = os.path.join("data", "resources", "Sprites", "Story")
MENU = os.path.join("data", "resources", "Sprites", "Menus", "Menu")

INK = "#4e2e12"  # the game's outline brown
PIG_INK = "#7a2e45"
EYE_INK = "#3a2430"

DEFS = """
<linearGradient id="skin" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#ffc9d6"/><stop offset="100%" stop-color="#f58fab"/></linearGradient>
<linearGradient id="snout" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#ffb3c4"/><stop offset="100%" stop-color="#f27a9a"/></linearGradient>
<radialGradient id="nut" cx="38%" cy="45%" r="70%"><stop offset="0%" stop-color="#f6c27a"/><stop offset="55%" stop-color="#d98b36"/><stop offset="100%" stop-color="#a35a1a"/></radialGradient>
<linearGradient id="cap" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#a8743f"/><stop offset="100%" stop-color="#6b4120"/></linearGradient>
<linearGradient id="bark" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#8a5a2e"/><stop offset="100%" stop-color="#5e3a1a"/></linearGradient>
<linearGradient id="wicker" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#e7b56a"/><stop offset="100%" stop-color="#b57a34"/></linearGradient>
<linearGradient id="skyDay" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#7fd0f5"/><stop offset="100%" stop-color="#e3f6ff"/></linearGradient>
<linearGradient id="skyStorm" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#4d5f7a"/><stop offset="100%" stop-color="#a9b8c9"/></linearGradient>
<linearGradient id="skyEvening" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#f7b267"/><stop offset="100%" stop-color="#ffe3b3"/></linearGradient>
<linearGradient id="skyFar" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#8ccfee"/><stop offset="100%" stop-color="#f4e9c8"/></linearGradient>
<linearGradient id="cliff" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#b07a4a"/><stop offset="100%" stop-color="#7a4e2a"/></linearGradient>
<radialGradient id="bubble" cx="35%" cy="30%" r="70%"><stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="45%" stop-color="#cdeeff" stop-opacity="0.35"/><stop offset="100%" stop-color="#7cc8f0" stop-opacity="0.55"/></radialGradient>
<radialGradient id="sun" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff6b0"/><stop offset="70%" stop-color="#ffd85a"/><stop offset="100%" stop-color="#ffd85a" stop-opacity="0"/></radialGradient>
<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff3c4" stop-opacity="0.9"/><stop offset="100%" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>
"""


def svg(w, h, body, extra_defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{DEFS}{extra_defs}</defs>{body}</svg>\n')


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def g(x, y, s=1.0, rot=0.0, body=""):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot:.1f}) scale({s:.3f})">{body}</g>'


# ---------------------------------------------------------------- characters and props

def acorn(x, y, s=1.0, rot=0.0):
    """An acorn centred on (x, y); s = 1 is 120 x 148 units."""
    body = f"""<g transform="translate(-60 -74)">
<path d="M57 4 C 60 0, 70 1, 68 8 L 64 26 L 55 26 Z" fill="#5a361a" stroke="#3d2410" stroke-width="2"/>
<path d="M66 12 C 80 2, 96 6, 100 14 C 88 18, 76 18, 66 12 Z" fill="#7cc04a" stroke="#4d8a28" stroke-width="2.5"/>
<path d="M20 62 C 18 100, 40 136, 60 145 C 80 136, 102 100, 100 62 Z" fill="url(#nut)" stroke="#7a4516" stroke-width="4"/>
<ellipse cx="42" cy="90" rx="8" ry="20" fill="#ffffff" fill-opacity="0.45"/>
<path d="M8 62 C 8 34, 30 22, 60 22 C 90 22, 112 34, 112 62 C 98 72, 22 72, 8 62 Z" fill="url(#cap)" stroke="#4e2e12" stroke-width="4"/>
<g fill="none" stroke="#c99a62" stroke-width="3" stroke-linecap="round">
<path d="M24 46 q 8 -7 16 0"/><path d="M44 40 q 8 -7 16 0"/><path d="M64 40 q 8 -7 16 0"/>
<path d="M84 46 q 8 -7 16 0"/><path d="M34 58 q 8 -7 16 0"/><path d="M54 56 q 8 -7 16 0"/>
<path d="M74 58 q 8 -7 16 0"/></g></g>"""
    return g(x, y, s, rot, body)


def piggy_eyes(mood):
    if mood == "happy":  # closed, smiling eyes
        return (f'<path d="M46 64 q 14 -16 28 0" fill="none" stroke="{EYE_INK}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M86 64 q 14 -16 28 0" fill="none" stroke="{EYE_INK}" stroke-width="5" stroke-linecap="round"/>')
    px, py, pr = 0, 4, 12
    if mood == "scared":
        pr = 5
    if mood == "up":
        py = -8
    if mood == "sad":
        py = 8
    out = ""
    for cx in (60, 100):
        out += (f'<ellipse cx="{cx}" cy="60" rx="17" ry="21" fill="#fff" stroke="{EYE_INK}" stroke-width="3"/>'
                f'<circle cx="{cx + px}" cy="{60 + py}" r="{pr}" fill="#2b1d2a"/>'
                f'<circle cx="{cx + px + pr * 0.35:.1f}" cy="{60 + py - pr * 0.35:.1f}" r="{max(2, pr * 0.33):.1f}" fill="#fff"/>')
    if mood == "sad":
        out += (f'<path d="M44 40 L 70 30" stroke="{EYE_INK}" stroke-width="4.5" stroke-linecap="round"/>'
                f'<path d="M116 40 L 90 30" stroke="{EYE_INK}" stroke-width="4.5" stroke-linecap="round"/>')
        out += '<path d="M44 82 q -6 14 0 18 q 6 -4 0 -18 Z" fill="#7cc8f0" stroke="#3a86b8" stroke-width="2"/>'
    if mood == "scared":
        out += (f'<path d="M42 30 q 16 -10 30 2" fill="none" stroke="{EYE_INK}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M88 32 q 14 -12 30 -2" fill="none" stroke="{EYE_INK}" stroke-width="4" stroke-linecap="round"/>')
    return out


def piggy_mouth(mood):
    if mood == "happy":
        return (f'<path d="M62 112 Q80 136 98 112 Z" fill="#8a2f4b" stroke="{EYE_INK}" stroke-width="3.5" stroke-linejoin="round"/>'
                '<path d="M70 122 Q80 132 90 122 Q80 118 70 122 Z" fill="#ff7f9f"/>')
    if mood == "scared":
        return f'<ellipse cx="80" cy="120" rx="10" ry="13" fill="#8a2f4b" stroke="{EYE_INK}" stroke-width="3.5"/>'
    if mood == "sad":
        return f'<path d="M66 124 Q80 112 94 124" fill="none" stroke="{EYE_INK}" stroke-width="3.5" stroke-linecap="round"/>'
    if mood == "hungry":
        return (f'<path d="M64 114 Q80 130 96 114 Q80 120 64 114 Z" fill="#8a2f4b" stroke="{EYE_INK}" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="M92 118 q 4 12 0 16 q -5 -4 0 -16 Z" fill="#bfe6ff" stroke="#3a86b8" stroke-width="2"/>')
    return f'<ellipse cx="80" cy="118" rx="6" ry="7" fill="#8a2f4b" stroke="{EYE_INK}" stroke-width="3"/>'


def piggy(x, y, s=1.0, mood="happy", rot=0.0, arms="down"):
    """The piggy, 160 x 170 units at s = 1, centred on its body."""
    arm_paths = {
        "down": ('<ellipse cx="18" cy="104" rx="13" ry="17" transform="rotate(20 18 104)"/>'
                 '<ellipse cx="142" cy="104" rx="13" ry="17" transform="rotate(-20 142 104)"/>'),
        "up": ('<ellipse cx="10" cy="52" rx="12" ry="18" transform="rotate(-30 10 52)"/>'
               '<ellipse cx="150" cy="52" rx="12" ry="18" transform="rotate(30 150 52)"/>'),
        "tummy": ('<ellipse cx="58" cy="128" rx="17" ry="12" transform="rotate(-20 58 128)"/>'
                  '<ellipse cx="102" cy="128" rx="17" ry="12" transform="rotate(20 102 128)"/>'),
        "hold": ('<ellipse cx="18" cy="104" rx="13" ry="17" transform="rotate(20 18 104)"/>'
                 '<ellipse cx="138" cy="96" rx="13" ry="17" transform="rotate(-50 138 96)"/>'),
    }[arms]
    body = f"""<g transform="translate(-80 -85)">
<ellipse cx="80" cy="162" rx="52" ry="7" fill="#000" opacity="0.14"/>
<ellipse cx="56" cy="153" rx="15" ry="9" fill="#f27a9a" stroke="{PIG_INK}" stroke-width="3"/>
<ellipse cx="104" cy="153" rx="15" ry="9" fill="#f27a9a" stroke="{PIG_INK}" stroke-width="3"/>
<path d="M46 24 C 36 10, 30 2, 26 -4 C 42 -2, 54 6, 60 18 Z" fill="#f7a3b9" stroke="{PIG_INK}" stroke-width="3" stroke-linejoin="round"/>
<path d="M114 24 C 124 10, 130 2, 134 -4 C 118 -2, 106 6, 100 18 Z" fill="#f7a3b9" stroke="{PIG_INK}" stroke-width="3" stroke-linejoin="round"/>
<path d="M80 15 C118 15 145 55 145 95 C145 133 116 155 80 155 C44 155 15 133 15 95 C15 55 42 15 80 15 Z" fill="url(#skin)" stroke="{PIG_INK}" stroke-width="4"/>
<ellipse cx="80" cy="118" rx="40" ry="28" fill="#ffe3ea" opacity="0.55"/>
<ellipse cx="52" cy="40" rx="18" ry="10" fill="#fff" opacity="0.45" transform="rotate(-30 52 40)"/>
<ellipse cx="36" cy="96" rx="12" ry="8" fill="#ff6f91" opacity="0.45"/>
<ellipse cx="124" cy="96" rx="12" ry="8" fill="#ff6f91" opacity="0.45"/>
{piggy_eyes(mood)}
<ellipse cx="80" cy="94" rx="22" ry="15" fill="url(#snout)" stroke="{PIG_INK}" stroke-width="3.5"/>
<ellipse cx="72" cy="95" rx="4" ry="6" fill="#8a2f4b"/><ellipse cx="88" cy="95" rx="4" ry="6" fill="#8a2f4b"/>
{piggy_mouth(mood)}
<g fill="#f7a3b9" stroke="{PIG_INK}" stroke-width="3">{arm_paths}</g>
</g>"""
    return g(x, y, s, rot, body)


def oak(x, y, s=1.0, season="autumn", acorns=True):
    """An oak whose trunk foot is at (x, y); about 420 x 460 units at s = 1."""
    crown = {"autumn": ["#e9a23b", "#d9772b", "#f0c24a", "#b9c94a"],
             "summer": ["#7cc04a", "#5fa83a", "#9ad46a", "#6fb846"],
             "storm": ["#8e8a3a", "#a5702b", "#7d8e3f", "#b58a3b"]}[season]
    blobs = [(-120, -300, 110), (0, -360, 130), (120, -300, 110), (-60, -250, 100), (70, -240, 100),
             (-170, -220, 70), (170, -220, 70), (0, -280, 110)]
    c = ""
    for i, (bx, by, r) in enumerate(blobs):
        c += f'<circle cx="{bx}" cy="{by}" r="{r}" fill="{crown[i % 4]}" stroke="{INK}" stroke-width="5"/>'
    # highlight dots on the crown
    for bx, by in [(-90, -330), (30, -400), (120, -320), (-20, -300)]:
        c += f'<ellipse cx="{bx}" cy="{by}" rx="26" ry="14" fill="#fff" fill-opacity="0.25"/>'
    body = f"""<path d="M-34 0 C -30 -60, -28 -140, -40 -220 L 40 -220 C 28 -140, 30 -60, 34 0 Z" fill="url(#bark)" stroke="{INK}" stroke-width="5"/>
<path d="M-34 0 C -60 4, -80 2, -90 10 L 90 10 C 80 2, 60 4, 34 0 Z" fill="#6b4120" stroke="{INK}" stroke-width="4"/>
<path d="M-10 -200 C -60 -230, -110 -240, -150 -250" fill="none" stroke="#6b4120" stroke-width="18" stroke-linecap="round"/>
<path d="M12 -190 C 60 -220, 110 -230, 150 -250" fill="none" stroke="#6b4120" stroke-width="16" stroke-linecap="round"/>
<path d="M-8 -60 q 6 -20 0 -40 M 10 -120 q -6 -16 0 -34" stroke="#4a2c12" stroke-width="4" fill="none" stroke-linecap="round"/>
{c}"""
    if acorns:
        for ax, ay, r in [(-130, -210, 10), (100, -200, -12), (40, -250, 6), (-40, -190, -8), (160, -260, 14)]:
            body += acorn(ax, ay, 0.28, r)
    return g(x, y, s, 0, body)


def basket(x, y, s=1.0, full=True, rot=0.0):
    """A wicker basket standing on (x, y); 200 x 120 units at s = 1."""
    pile = ""
    if full:
        for ax, ay, r in [(-60, -120, -20), (-20, -132, 10), (25, -128, -8), (65, -118, 18),
                          (-40, -150, 25), (5, -158, -15), (45, -150, 5), (-15, -182, 0)]:
            pile += acorn(ax, ay, 0.42, r)
    weave = "".join(f'<path d="M{-92 + i * 4} {-96 + i * 20} L {92 - i * 4} {-96 + i * 20}" stroke="#9a6326" stroke-width="4"/>'
                    for i in range(1, 5))
    weave += "".join(f'<path d="M{-80 + i * 32} -100 L {-70 + i * 28} 0" stroke="#9a6326" stroke-width="3"/>'
                     for i in range(0, 6))
    body = f"""{pile}
<path d="M-100 -100 L 100 -100 L 80 0 L -80 0 Z" fill="url(#wicker)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
{weave}
<rect x="-108" y="-112" width="216" height="20" rx="10" fill="#d9a052" stroke="{INK}" stroke-width="5"/>"""
    return g(x, y, s, rot, body)


def cloud(x, y, s=1.0, dark=False):
    fill = "#5b6b84" if dark else "#ffffff"
    stroke = "#2f3a4c" if dark else "#cfe6f5"
    shade = "#46546b" if dark else "#e6f4fc"
    body = (f'<g fill="{fill}" stroke="{stroke}" stroke-width="5">'
            '<ellipse cx="0" cy="0" rx="150" ry="52"/><circle cx="-60" cy="-30" r="58"/>'
            '<circle cx="30" cy="-50" r="72"/><circle cx="100" cy="-14" r="50"/></g>'
            f'<ellipse cx="0" cy="18" rx="140" ry="26" fill="{shade}"/>'
            f'<g fill="{fill}"><ellipse cx="0" cy="0" rx="146" ry="40"/><circle cx="-60" cy="-30" r="54"/>'
            '<circle cx="30" cy="-50" r="68"/><circle cx="100" cy="-14" r="46"/></g>')
    return g(x, y, s, 0, body)


def peg(x, y, s=1.0):
    return g(x, y, s, 0,
             f'<circle r="26" fill="#c9cfd6" stroke="{INK}" stroke-width="5"/>'
             f'<circle r="12" fill="#8d96a3" stroke="{INK}" stroke-width="3"/>'
             '<ellipse cx="-8" cy="-10" rx="8" ry="4" fill="#fff" opacity="0.7"/>')


def rope(x1, y1, x2, y2, sag=30):
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2 + sag
    d = f"M{x1} {y1} Q {mx} {my} {x2} {y2}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#c98d4a" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#8b5a2b" stroke-width="5" stroke-dasharray="6 8"/>')


def wind(x, y, s=1.0, rot=0.0):
    body = ('<g fill="none" stroke="#eaf4ff" stroke-width="9" stroke-linecap="round" opacity="0.9">'
            '<path d="M-160 0 C -80 -30, 0 30, 80 0 C 120 -14, 130 -50, 100 -60 C 76 -66, 66 -40, 86 -30"/>'
            '<path d="M-200 50 C -100 30, 0 70, 120 40"/>'
            '<path d="M-120 -50 C -60 -70, 0 -40, 40 -56"/></g>')
    return g(x, y, s, rot, body)


def leaf(x, y, s=1.0, rot=0.0, color="#e9a23b"):
    return g(x, y, s, rot,
             f'<path d="M0 -20 C 16 -10, 16 10, 0 22 C -16 10, -16 -10, 0 -20 Z" fill="{color}" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M0 -16 L 0 20" stroke="{INK}" stroke-width="2"/>')


def grass_tufts(y, w, n=9, color="#5fa83a", seed=1):
    out = ""
    for i in range(n):
        x = (i + 0.5) * w / n + ((seed * 37 + i * 53) % 40 - 20)
        out += (f'<path d="M{x - 10:.0f} {y} q 4 -22 8 -26 q 0 14 2 26 q 4 -18 10 -22 q -2 14 0 22 Z" '
                f'fill="{color}"/>')
    return out


def daisy(x, y, s=1.0):
    petals = "".join(f'<ellipse cx="0" cy="-9" rx="4" ry="8" fill="#fff" transform="rotate({a})"/>'
                     for a in range(0, 360, 45))
    return g(x, y, s, 0, petals + '<circle r="5" fill="#ffd24a"/>')


# ---------------------------------------------------------------- the story panels

PW, PH = 860, 460


def panel(name, content, sky):
    # The picture is not clipped (the sprite rasteriser has no clip paths): a wooden frame drawn
    # over it hides whatever reaches past the rounded window.
    window = (f"M{PW - 16} 40 A 24 24 0 0 0 {PW - 40} 16 L 40 16 A 24 24 0 0 0 16 40 "
              f"L 16 {PH - 40} A 24 24 0 0 0 40 {PH - 16} L {PW - 40} {PH - 16} "
              f"A 24 24 0 0 0 {PW - 16} {PH - 40} Z")
    body = (f'<rect width="{PW}" height="{PH}" fill="url(#{sky})"/>{content}'
            f'<path d="M0 0 L {PW} 0 L {PW} {PH} L 0 {PH} Z {window}" fill="#c98d4a" fill-rule="evenodd"/>'
            f'<rect x="3" y="3" width="{PW - 6}" height="{PH - 6}" rx="8" fill="none" stroke="{INK}" stroke-width="6"/>'
            f'<path d="{window}" fill="none" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M12 8 L {PW - 12} 8" stroke="#fff" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>')
    write(STORY, name, svg(PW, PH, body))


def panel_plenty():
    c = f'<circle cx="720" cy="100" r="90" fill="url(#sun)"/>'
    c += cloud(420, 90, 0.55) + cloud(640, 190, 0.35)
    c += ('<path d="M0 330 C 200 290, 420 320, 560 330 C 700 340, 780 300, 860 310 L 860 460 L 0 460 Z" fill="#9ad46a"/>'
          '<path d="M0 380 C 240 350, 520 390, 860 370 L 860 460 L 0 460 Z" fill="#6fb846"/>')
    c += oak(210, 372, 0.82, "autumn")
    c += basket(470, 392, 0.75, full=True)
    c += piggy(640, 318, 0.95, "happy", arms="hold")
    c += acorn(772, 280, 0.34, 20)  # the acorn in its hand
    c += grass_tufts(462, PW, 12, "#5fa83a", 3)
    for dx, dy in [(90, 420), (330, 430), (560, 440), (790, 425)]:
        c += daisy(dx, dy, 0.9)
    for lx, ly, r in [(330, 120, 30), (120, 250, -40)]:
        c += leaf(lx, ly, 0.8, r)
    panel("panel1", c, "skyDay")


def panel_storm():
    c = cloud(230, 70, 0.9, dark=True) + cloud(560, 40, 1.1, dark=True) + cloud(800, 100, 0.7, dark=True)
    c += '<path d="M470 110 L 440 180 L 470 178 L 446 250 L 510 160 L 478 162 L 500 110 Z" fill="#ffe14d" stroke="#b8860b" stroke-width="3"/>'
    c += "".join(f'<path d="M{x} {y} l -14 34" stroke="#dbe7f3" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
                 for x, y in [(80, 160), (160, 200), (300, 170), (380, 230), (620, 180), (700, 240), (780, 200), (240, 260)])
    c += ('<path d="M0 340 C 200 300, 420 330, 560 340 C 700 350, 780 310, 860 320 L 860 460 L 0 460 Z" fill="#7aa85a"/>'
          '<path d="M0 390 C 240 360, 520 400, 860 380 L 860 460 L 0 460 Z" fill="#5a8a40"/>')
    # the oak bends in the wind
    c += f'<g transform="translate(150 382) skewX(10) translate(-150 -382)">{oak(150, 382, 0.74, "storm", acorns=False)}</g>'
    c += wind(420, 260, 1.0) + wind(640, 150, 0.8, -10)
    # the piggy clings to the trunk, the basket rolls over
    c += piggy(250, 330, 0.8, "scared", rot=-8, arms="up")
    c += basket(520, 420, 0.62, full=False, rot=-100)
    for ax, ay, r in [(440, 424, 30), (404, 430, -40)]:  # spilt at the basket's mouth
        c += acorn(ax, ay, 0.3, r)
    # the acorns whirl up and away to the right
    for i in range(9):
        t = i / 8
        ax = 470 + t * 370
        ay = 340 - math.sin(t * 2.6) * 240 - t * 40
        c += acorn(ax, ay, 0.36 - t * 0.12, i * 47)
    for lx, ly, r, col in [(360, 120, 40, "#d9772b"), (700, 300, -30, "#f0c24a"), (560, 220, 80, "#e9a23b"), (780, 60, 10, "#b9c94a")]:
        c += leaf(lx, ly, 0.9, r, col)
    panel("panel2", c, "skyStorm")


def panel_scattered():
    c = cloud(140, 80, 0.45) + cloud(520, 60, 0.35)
    # far hills and the gap
    c += '<path d="M0 250 C 160 220, 300 240, 430 250 C 600 262, 720 220, 860 236 L 860 460 L 0 460 Z" fill="#b9dca0" opacity="0.8"/>'
    c += f'<path d="M0 360 L 230 350 C 250 380, 250 430, 240 460 L 0 460 Z" fill="url(#cliff)" stroke="{INK}" stroke-width="5"/>'
    c += f'<path d="M0 352 L 232 346" stroke="#6fb846" stroke-width="14" stroke-linecap="round"/>'
    c += f'<path d="M860 200 L 560 210 C 540 260, 550 360, 570 460 L 860 460 Z" fill="url(#cliff)" stroke="{INK}" stroke-width="5"/>'
    c += f'<path d="M560 206 L 860 198" stroke="#6fb846" stroke-width="14" stroke-linecap="round"/>'
    for sx, sy, r in [(600, 270, 12), (640, 330, 9), (700, 400, 14), (780, 300, 10), (90, 420, 11), (170, 400, 8)]:
        c += f'<ellipse cx="{sx}" cy="{sy}" rx="{r + 6}" ry="{r}" fill="#c99a6a" stroke="#6b4120" stroke-width="3"/>'
    # acorns on ropes from pegs hanging over the gap
    c += peg(330, 70, 0.9) + rope(330, 70, 380, 190, 10) + acorn(384, 214, 0.36, -8)
    c += peg(470, 110, 0.9) + rope(470, 110, 420, 250, 14)
    c += peg(520, 40, 0.8) + rope(520, 40, 420, 250, 20) + acorn(420, 272, 0.36, 12)
    # one in a bubble, one on a plank on the far cliff
    c += acorn(300, 290, 0.3, 25) + '<circle cx="300" cy="290" r="44" fill="url(#bubble)" stroke="#5fb4e0" stroke-width="3"/>'
    c += '<ellipse cx="286" cy="272" rx="12" ry="7" fill="#fff" opacity="0.8" transform="rotate(-30 286 272)"/>'
    c += f'<rect x="640" y="150" width="160" height="22" rx="8" fill="#c98d4a" stroke="{INK}" stroke-width="4" transform="rotate(-6 720 160)"/>'
    c += acorn(700, 126, 0.34, -14) + acorn(760, 122, 0.3, 20)
    # the little piggy on the near cliff looks up at them
    c += piggy(120, 300, 0.6, "up", arms="down")
    c += basket(200, 350, 0.32, full=False)
    panel("panel3", c, "skyFar")


def panel_hungry():
    c = '<circle cx="150" cy="380" r="150" fill="#f49a4a" opacity="0.6"/>'
    c += ('<path d="M0 370 C 200 340, 500 380, 860 350 L 860 460 L 0 460 Z" fill="#c9a23f"/>'
          '<path d="M0 410 C 300 390, 600 420, 860 400 L 860 460 L 0 460 Z" fill="#a8862e"/>')
    # the empty basket, upside down, and a lone acorn cap
    c += basket(160, 416, 0.55, full=False, rot=180 - 8)
    c += g(250, 432, 0.3, 30, '<path d="M8 62 C 8 34, 30 22, 60 22 C 90 22, 112 34, 112 62 C 98 72, 22 72, 8 62 Z" '
                                f'fill="url(#cap)" stroke="{INK}" stroke-width="5" transform="translate(-60 -46)"/>')
    # the piggy, big, holding its rumbling tummy
    c += piggy(420, 300, 1.45, "sad", arms="tummy")
    c += "".join(f'<path d="M{x} {y} q 8 -8 16 0 q 8 8 16 0" fill="none" stroke="{PIG_INK}" stroke-width="4" stroke-linecap="round"/>'
                 for x, y in [(270, 360), (536, 360), (262, 392), (546, 392)])
    # its dream: a shining acorn in a thought bubble
    for bx, by, r in [(560, 180, 10), (590, 150, 16)]:
        c += f'<circle cx="{bx}" cy="{by}" r="{r}" fill="#fff" stroke="{INK}" stroke-width="4"/>'
    c += (f'<g fill="#fff" stroke="{INK}" stroke-width="5"><ellipse cx="720" cy="100" rx="120" ry="80"/>'
          '<circle cx="640" cy="80" r="50"/><circle cx="720" cy="50" r="56"/><circle cx="800" cy="80" r="50"/>'
          '<circle cx="770" cy="140" r="44"/><circle cx="670" cy="140" r="44"/></g>'
          '<g fill="#fff"><ellipse cx="720" cy="100" rx="115" ry="75"/><circle cx="640" cy="80" r="46"/>'
          '<circle cx="720" cy="50" r="52"/><circle cx="800" cy="80" r="46"/><circle cx="770" cy="140" r="40"/>'
          '<circle cx="670" cy="140" r="40"/></g>')
    c += '<circle cx="720" cy="98" r="70" fill="url(#glow)"/>'
    c += acorn(720, 98, 0.72, 12)
    panel("panel4", c, "skyEvening")


def story_fon():
    body = '<rect width="1920" height="1080" fill="#f6e3b8"/>'
    body += '<rect width="1920" height="1080" fill="url(#skyEvening)" opacity="0.35"/>'
    for i in range(40):
        x = (i * 397) % 1920
        y = (i * 263) % 1080
        body += leaf(x, y, 1.2 + (i % 3) * 0.4, i * 37, ["#e9a23b", "#d9772b", "#f0c24a", "#b9c94a"][i % 4]).replace(
            '<g transform', '<g opacity="0.25" transform', 1)
    body += f'<rect x="0" y="0" width="1920" height="1080" fill="none" stroke="{INK}" stroke-width="24" opacity="0.25"/>'
    write(STORY, "storyFon", svg(1920, 1080, body))


# ---------------------------------------------------------------- the main menu's scenery

def menu_sky():
    # 2800 x 1080: the middle 1920 are a 16:9 screen; the sides cover screens up to 2.6 : 1.
    w, off = 2800, 440
    body = (f'<rect width="{w}" height="1080" fill="url(#skyDay)"/>'
            f'<circle cx="{1560 + off}" cy="230" r="150" fill="url(#sun)"/>'
            f'<path d="M0 690 C 200 650, {off - 100} 640, {off} 700 C {300 + off} 600, {560 + off} 660, {820 + off} 690 '
            f'C {1120 + off} 730, {1420 + off} 600, {1920 + off} 660 C {2100 + off} 680, {w - 120} 620, {w} 650 '
            f'L{w} 1080 L0 1080 Z" fill="#b9dca0"/>'
            f'<path d="M0 760 C 160 730, {off - 120} 740, {off} 780 C {300 + off} 690, {560 + off} 740, {820 + off} 770 '
            f'C {1120 + off} 810, {1420 + off} 690, {1920 + off} 740 C {2080 + off} 760, {w - 140} 720, {w} 750 '
            f'L{w} 1080 L0 1080 Z" fill="#9ad46a"/>'
            f'<path d="M0 860 C 160 840, {off - 160} 850, {off} 880 C {380 + off} 820, {700 + off} 880, {1000 + off} 890 '
            f'C {1360 + off} 900, {1640 + off} 830, {1920 + off} 860 C {2060 + off} 870, {w - 160} 850, {w} 870 '
            f'L{w} 1080 L0 1080 Z" fill="#6fb846"/>')
    body += grass_tufts(1080, w, 38, "#5fa83a", 7)
    for dx, dy in [(60, 990), (260, 940), (180 + off, 960), (420 + off, 1010), (760 + off, 940),
                   (1080 + off, 1000), (1380 + off, 950), (1700 + off, 1010), (1860 + off, 930),
                   (2500, 980), (2700, 940)]:
        body += daisy(dx, dy, 1.2)
    write(MENU, "menuSky", svg(w, 1080, body))


def cloud_tile(name, spots):
    # 933 x 300: a tile repeated side by side; clouds stay clear of its edges so copies join.
    body = "".join(cloud(x, y, s) for x, y, s in spots)
    write(MENU, name, svg(933, 300, body))


def menu_oak():
    write(MENU, "oak", svg(520, 560, oak(260, 540, 1.0, "autumn", acorns=True)))


def title_board():
    body = (f'<rect x="30" y="44" width="880" height="210" rx="60" fill="#000" opacity="0.22"/>'
            f'<rect x="20" y="30" width="880" height="210" rx="60" fill="#c98d4a" stroke="{INK}" stroke-width="12"/>'
            '<rect x="44" y="52" width="832" height="70" rx="35" fill="#fff" fill-opacity="0.18"/>'
            f'<path d="M80 200 q 200 20 380 0 q 200 -20 380 0" fill="none" stroke="#9a6326" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="70" cy="135" r="14" fill="#8d96a3" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="850" cy="135" r="14" fill="#8d96a3" stroke="{INK}" stroke-width="4"/>')
    write(MENU, "titleBoard", svg(920, 270, body))


def title_ornament():
    body = (leaf(80, 90, 2.6, -50, "#7cc04a") + leaf(190, 90, 2.6, 50, "#9ad46a")
            + acorn(135, 110, 0.8, -10))
    write(MENU, "titleAcorn", svg(270, 220, body))


def counter_back():
    body = (f'<rect x="8" y="12" width="300" height="110" rx="55" fill="#000" opacity="0.2"/>'
            f'<rect x="4" y="4" width="300" height="110" rx="55" fill="#fff8e6" stroke="{INK}" stroke-width="8"/>'
            + acorn(62, 60, 0.58, -12))
    write(MENU, "counterBack", svg(312, 126, body))


def zapret():
    body = (f'<circle cx="60" cy="60" r="50" fill="#fff" stroke="#d7263d" stroke-width="14"/>'
            '<path d="M25 25 L 95 95" stroke="#d7263d" stroke-width="14" stroke-linecap="round"/>'
            f'<circle cx="60" cy="60" r="58" fill="none" stroke="{INK}" stroke-width="4"/>')
    write(MENU, "zapret", svg(120, 120, body))


def crumbs():
    write(MENU, "crumb", svg(24, 24, f'<path d="M4 8 L 18 3 L 21 16 L 8 21 Z" fill="#a8743f" stroke="{INK}" stroke-width="2.5"/>'))
    write(MENU, "spark", svg(28, 28, '<path d="M14 1 L 17 11 L 27 14 L 17 17 L 14 27 L 11 17 L 1 14 L 11 11 Z" '
                                     'fill="#fff3a0" stroke="#e0a800" stroke-width="2"/>'))


# ---------------------------------------------------------------- the big pig of the menu

SW_INK = "#6b2a3c"


def swin_parts():
    # body (sitting), 300 x 300, the pig's centre of mass at (150, 170)
    body = (f'<ellipse cx="150" cy="288" rx="120" ry="12" fill="#000" opacity="0.15"/>'
            f'<path d="M150 60 C 240 60, 280 140, 280 200 C 280 260, 230 290, 150 290 C 70 290, 20 260, 20 200 C 20 140, 60 60, 150 60 Z" '
            f'fill="#f4a0b5" stroke="{SW_INK}" stroke-width="6"/>'
            '<ellipse cx="150" cy="220" rx="80" ry="56" fill="#ffd3de" opacity="0.7"/>'
            f'<path d="M272 200 q 30 -10 26 -36 q -4 -16 -18 -8" fill="none" stroke="{SW_INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="70" cy="278" rx="34" ry="18" fill="#e8839c" stroke="{SW_INK}" stroke-width="5"/>')
    write(MENU, "swinBody", svg(300, 300, body))
    # the front foot that taps (pivot at its top)
    # a front leg that comes down from the chest (its top hides in the body), pivot at its top
    leg = (f'<path d="M8 0 C 10 30, 14 56, 18 70 C 24 88, 62 88, 66 70 C 70 56, 72 30, 74 0 Z" fill="#f4a0b5"/>'
           f'<path d="M8 8 C 10 34, 14 56, 18 70 C 24 88, 62 88, 66 70 C 70 56, 72 34, 74 8" fill="none" stroke="{SW_INK}" stroke-width="5" stroke-linecap="round"/>'
           f'<path d="M19 72 C 26 90, 60 90, 65 72 C 56 78, 28 78, 19 72 Z" fill="#8a4152" stroke="{SW_INK}" stroke-width="4" stroke-linejoin="round"/>'
           f'<path d="M42 76 L 42 88" stroke="{SW_INK}" stroke-width="3.5" stroke-linecap="round"/>'
           '<ellipse cx="30" cy="30" rx="6" ry="16" fill="#fff" opacity="0.3"/>')
    write(MENU, "swinNoga", svg(82, 92, leg))
    # head, 240 x 200, centred
    head = (f'<path d="M120 10 C 200 10, 232 70, 232 110 C 232 160, 190 192, 120 192 C 50 192, 8 160, 8 110 C 8 70, 40 10, 120 10 Z" '
            f'fill="#f7aec0" stroke="{SW_INK}" stroke-width="6"/>'
            '<ellipse cx="70" cy="52" rx="28" ry="14" fill="#fff" opacity="0.4" transform="rotate(-25 70 52)"/>'
            '<ellipse cx="44" cy="126" rx="18" ry="11" fill="#ff6f91" opacity="0.4"/>'
            '<ellipse cx="196" cy="126" rx="18" ry="11" fill="#ff6f91" opacity="0.4"/>'
            f'<path d="M92 168 Q 120 182 148 168" fill="none" stroke="{EYE_INK}" stroke-width="5" stroke-linecap="round"/>')
    write(MENU, "swinHead", svg(240, 200, head))
    write(MENU, "swinNos", svg(110, 76, f'<ellipse cx="55" cy="38" rx="48" ry="32" fill="url(#snout)" stroke="{SW_INK}" stroke-width="5"/>'
                                        '<ellipse cx="38" cy="40" rx="8" ry="12" fill="#8a2f4b"/><ellipse cx="72" cy="40" rx="8" ry="12" fill="#8a2f4b"/>'
                                        '<ellipse cx="40" cy="20" rx="14" ry="6" fill="#fff" opacity="0.5"/>'))
    ear = (f'<path d="M20 96 C 8 60, 10 20, 24 4 C 56 20, 76 52, 78 90 Z" fill="#f7aec0" stroke="{SW_INK}" stroke-width="5" stroke-linejoin="round"/>'
           '<path d="M30 84 C 24 60, 26 34, 32 22 C 50 36, 62 58, 64 82 Z" fill="#e86f8f"/>')
    write(MENU, "swinUho", svg(90, 100, ear))
    for name, py, lid in [("swinGlaza_1", 0, False), ("swinGlaza_2", 0, True), ("swinGlaza_3", -10, False)]:
        eyes = ""
        for cx in (40, 112):
            if lid:
                eyes += f'<path d="M{cx - 22} 34 q 22 14 44 0" fill="none" stroke="{EYE_INK}" stroke-width="6" stroke-linecap="round"/>'
            else:
                eyes += (f'<ellipse cx="{cx}" cy="34" rx="22" ry="26" fill="#fff" stroke="{EYE_INK}" stroke-width="4"/>'
                         f'<circle cx="{cx + 3}" cy="{38 + py}" r="12" fill="#2b1d2a"/>'
                         f'<circle cx="{cx + 7}" cy="{33 + py}" r="4.5" fill="#fff"/>')
        write(MENU, name, svg(152, 70, eyes))


def main():
    panel_plenty()
    panel_storm()
    panel_scattered()
    panel_hungry()
    story_fon()
    menu_sky()
    cloud_tile("clouds1", [(180, 150, 0.8), (640, 110, 0.55)])
    cloud_tile("clouds2", [(420, 170, 0.45), (800, 200, 0.3)])
    menu_oak()
    title_board()
    title_ornament()
    counter_back()
    zapret()
    crumbs()
    swin_parts()


if __name__ == "__main__":
    main()
