#!/usr/bin/env python3
"""Writes the piggy's layered SVG pieces: every costume frame of the body, hat, glasses and
mittens, the eye and mouth variants, the nose, the ears and the rope-anchor bits.

Frame numbers follow the wardrobe: 1 default, 2-5 summer, 6-9 autumn, 10-13 winter,
14-17 viking, 18-21 pirate (one variant per wardrobe number); the hat has a 22nd frame, a
second default hat. Run from the repository root: python3 tools/art/piggy_frames.py
"""
import os

OUT = os.path.join("data", "resources", "Sprites", "Piggy")

INK = "#7a2e45"  # outline of the pink skin
SKIN_TOP, SKIN_BOTTOM = "#ffc9d6", "#f58fab"
DARK = "#3a2430"

COSTUMES = ["summer", "autumn", "winter", "viking", "pirate"]
# Four colourways per costume, one per wardrobe number: (main, second, accent).
PALETTES = {
    "summer": [("#3fa9f5", "#ffffff", "#ffd23f"), ("#ff6f59", "#ffe08a", "#2ec4b6"),
               ("#7ac74f", "#fff3b0", "#ff9f1c"), ("#b084f5", "#ffffff", "#ffd23f")],
    "autumn": [("#e8772e", "#8c3b12", "#ffd39a"), ("#b5443b", "#5e1f1a", "#f6c177"),
               ("#d9a21b", "#7a5310", "#fff0c2"), ("#6f8f3a", "#38491b", "#e9e3a1")],
    "winter": [("#d7263d", "#ffffff", "#ffd1d8"), ("#2d6cdf", "#ffffff", "#cfe0ff"),
               ("#2f9e5b", "#ffffff", "#d2f5df"), ("#7e4bc2", "#ffffff", "#eadcff")],
    "viking": [("#8a5a2b", "#d8c3a0", "#c0c8d0"), ("#6b4226", "#efe2c4", "#d4af37"),
               ("#9c6b3c", "#bfa27a", "#aeb6bf"), ("#5a3a22", "#e6d7b8", "#c97b2d")],
    "pirate": [("#d62839", "#ffffff", "#2b2d42"), ("#1d4e89", "#ffffff", "#f2c14e"),
               ("#2b2d42", "#e9ecef", "#d62839"), ("#2a9d8f", "#ffffff", "#f4a261")],
}


def frames():
    """(frame number, costume, palette) for frames 1..21."""
    yield 1, "default", None
    for c, name in enumerate(COSTUMES):
        for v in range(4):
            yield 2 + c * 4 + v, name, PALETTES[name][v]


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            f'</linearGradient>')


def write(folder, name, text):
    path = os.path.join(OUT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".svg"), "w") as f:
        f.write(text)


# ---- body (telo): an egg 130 x 140 px on a 160 x 170 canvas, centre at (80, 85) ----------
EGG = "M80 15 C118 15 145 55 145 95 C145 133 116 155 80 155 C44 155 15 133 15 95 C15 55 42 15 80 15 Z"


def egg_outline(steps=24):
    """Points along EGG (four cubic segments), for clipping clothes to the body: the SVG
    rasteriser ignores clip paths."""
    segs = [((80, 15), (118, 15), (145, 55), (145, 95)), ((145, 95), (145, 133), (116, 155), (80, 155)),
            ((80, 155), (44, 155), (15, 133), (15, 95)), ((15, 95), (15, 55), (42, 15), (80, 15))]
    pts = []
    for p0, p1, p2, p3 in segs:
        for i in range(steps):
            t = i / steps
            u = 1 - t
            pts.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                             for a, b, c, d in zip(p0, p1, p2, p3)))
    return pts


def clip_half(pts, inside, cut):
    """Sutherland-Hodgman against one half-plane: inside(p) -> bool, cut(a, b) -> point."""
    out = []
    for i, cur in enumerate(pts):
        prev = pts[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cut(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(cut(prev, cur))
    return out


def cut_y(y):
    return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)


def cut_x(x):
    return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))


def egg_part(y0=-1e9, y1=1e9, x0=-1e9, x1=1e9):
    """The part of the body between two heights (and widths), as a path."""
    pts = egg_outline()
    pts = clip_half(pts, lambda p: p[1] >= y0, cut_y(y0))
    pts = clip_half(pts, lambda p: p[1] <= y1, cut_y(y1))
    pts = clip_half(pts, lambda p: p[0] >= x0, cut_x(x0))
    pts = clip_half(pts, lambda p: p[0] <= x1, cut_x(x1))
    if len(pts) < 3:
        return ""
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def band(y0, y1, fill, extra=""):
    return f'<path d="{egg_part(y0, y1)}" fill="{fill}"{extra}/>'


def body_clothes(costume, pal):
    if costume == "default":
        return ""
    a, b, c = pal
    if costume == "summer":  # swimsuit with stripes on the lower body
        stripes = "".join(band(y, y + 7, b, ' opacity="0.9"') for y in (126, 140))
        return (f'{band(118, 170, a)}{stripes}<path d="M22 118 Q80 128 138 118" fill="none" stroke="{INK}" '
                f'stroke-width="2.5" opacity="0.6"/>')
    if costume == "autumn":  # knitted scarf under the chin with a hanging end
        knit = "".join(f'<path d="M{x} 114 l6 8 l6 -8" fill="none" stroke="{b}" stroke-width="2" '
                       f'opacity="0.6"/>' for x in range(30, 130, 12))
        return (f'<path d="M22 108 Q80 126 138 108 L140 124 Q80 142 20 124 Z" fill="{a}" '
                f'stroke="{b}" stroke-width="2.5"/>{knit}'
                f'<path d="M104 122 L118 158 L102 160 L94 126 Z" fill="{a}" stroke="{b}" '
                f'stroke-width="2.5"/><path d="M104 156 l-2 8 M110 155 l0 9 M116 154 l2 8" '
                f'stroke="{c}" stroke-width="3" stroke-linecap="round"/>')
    if costume == "winter":  # wool sweater with a white pattern band
        dots = "".join(f'<path d="M{x} 132 l5 -6 l5 6 l-5 6 Z" fill="{b}"/>' for x in range(22, 140, 16))
        return (f'{band(112, 170, a)}{band(124, 140, c, chr(32) + "opacity=" + chr(34) + "0.5" + chr(34))}{dots}'
                f'<path d="M20 112 Q80 130 140 112" fill="none" stroke="{b}" stroke-width="7" '
                f'stroke-linecap="round"/>')
    if costume == "viking":  # fur vest and a belt with a buckle
        tufts = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{b}"/>'
                        for x, y in ((28, 104), (36, 116), (40, 130), (42, 144),
                                     (132, 104), (124, 116), (120, 130), (118, 144)))
        return (f'<path d="{egg_part(96, 170, x1=48)}" fill="{a}"/>'
                f'<path d="{egg_part(96, 170, x0=112)}" fill="{a}"/>{tufts}'
                f'{band(138, 148, DARK, chr(32) + "opacity=" + chr(34) + "0.85" + chr(34))}'
                f'<rect x="70" y="135" width="20" height="16" rx="3" fill="{c}" stroke="{DARK}" '
                f'stroke-width="2"/>')
    # pirate: striped shirt and a sash
    stripes = "".join(band(y, y + 6, b) for y in range(118, 170, 12))
    return (f'{band(112, 170, a)}{stripes}{band(134, 146, c)}'
            f'<path d="M118 134 l14 14 l-6 4 Z M118 134 l18 2 l-2 7 Z" fill="{c}"/>')


def body_svg(costume, pal):
    defs = vgrad("skin", SKIN_TOP, SKIN_BOTTOM) + (
        '<radialGradient id="shine" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#ffffff" stop-opacity="0.8"/>'
        '<stop offset="100%" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    feet = (f'<ellipse cx="56" cy="153" rx="15" ry="9" fill="#f27a9a" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="104" cy="153" rx="15" ry="9" fill="#f27a9a" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M56 147 v10 M104 147 v10" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    shadow = '<ellipse cx="80" cy="160" rx="52" ry="7" fill="#000000" opacity="0.12"/>'
    body = (f'<path d="{EGG}" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="80" cy="112" rx="40" ry="30" fill="#ffe3ea" opacity="0.55"/>'
            f'{body_clothes(costume, pal)}'
            f'<path d="{EGG}" fill="none" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="52" cy="46" rx="20" ry="12" fill="url(#shine)" transform="rotate(-30 52 46)"/>'
            f'<ellipse cx="38" cy="96" rx="13" ry="8" fill="#ff6f91" opacity="0.45"/>'
            f'<ellipse cx="122" cy="96" rx="13" ry="8" fill="#ff6f91" opacity="0.45"/>')
    return svg(160, 170, shadow + feet + body, defs)


# ---- ears (behind the body), pivot at the canvas centre = the ear's root --------------------
def ear_svg(left):
    tip = "M20 22 C12 14 6 4 4 0 C14 2 26 6 32 16 Z" if left else "M20 22 C28 14 34 4 36 0 C26 2 14 6 8 16 Z"
    inner = ("M19 18 C14 13 11 8 10 5 C16 7 22 10 26 15 Z" if left
             else "M21 18 C26 13 29 8 30 5 C24 7 18 10 14 15 Z")
    return svg(40, 40, f'<g transform="translate(0 8)"><path d="{tip}" fill="#f7a3b9" stroke="{INK}" '
               f'stroke-width="3" stroke-linejoin="round"/><path d="{inner}" fill="#e86f8f"/></g>')


# ---- eyes (glaza): a pair on a 96 x 56 canvas, centres at (28, 28) and (68, 28) -------------
def eye(cx, variant, left):
    white = f'<ellipse cx="{cx}" cy="28" rx="17" ry="21" fill="#ffffff" stroke="{DARK}" stroke-width="3"/>'
    pr = 10 if variant != 3 else 12
    px = cx + (2 if left else -2)
    pupil = (f'<ellipse cx="{px}" cy="32" rx="{pr - 1}" ry="{pr}" fill="#2b1d2a"/>'
             f'<circle cx="{px + 3}" cy="{32 - 4}" r="4" fill="#ffffff"/>'
             f'<circle cx="{px - 3}" cy="{32 + 4}" r="1.8" fill="#ffffff" opacity="0.9"/>')
    if variant == 1:
        iris = f'<ellipse cx="{px}" cy="32" rx="{pr + 2}" ry="{pr + 3}" fill="#5b3a29"/>'
    elif variant == 4:
        iris = f'<ellipse cx="{px}" cy="32" rx="{pr + 2}" ry="{pr + 3}" fill="#3d6fb6"/>'
    elif variant == 5:
        iris = f'<ellipse cx="{px}" cy="32" rx="{pr + 2}" ry="{pr + 3}" fill="#4f8f3a"/>'
    else:
        iris = f'<ellipse cx="{px}" cy="32" rx="{pr + 2}" ry="{pr + 3}" fill="#7a4b2a"/>'
    extra = ""
    if variant == 2:  # lashes
        s = -1 if left else 1
        extra = (f'<path d="M{cx + s * 10} 10 l{s * 6} -6 M{cx + s * 15} 15 l{s * 7} -4" '
                 f'stroke="{DARK}" stroke-width="3" stroke-linecap="round"/>')
    if variant == 5:  # raised brows
        extra = (f'<path d="M{cx - 11} 4 Q{cx} -2 {cx + 11} 4" fill="none" stroke="{DARK}" '
                 f'stroke-width="3" stroke-linecap="round" transform="translate(0 2)"/>')
    return white + f'<g clip-path="url(#e{cx})">{iris}{pupil}</g>' + extra


def eyes_svg(variant):
    defs = "".join(f'<clipPath id="e{cx}"><ellipse cx="{cx}" cy="28" rx="16" ry="20"/></clipPath>'
                   for cx in (28, 68))
    return svg(96, 56, eye(28, variant, True) + eye(68, variant, False), defs)


# ---- mouth (rot): 56 x 34 canvas ----------------------------------------------------------
def mouth_svg(variant):
    line = f'stroke="{DARK}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"'
    if variant == 1:
        body = f'<path d="M12 10 Q28 26 44 10" fill="none" {line}/>'
    elif variant == 2:
        body = (f'<path d="M10 8 Q28 34 46 8 Z" fill="#a8324f" {line}/>'
                f'<path d="M18 20 Q28 28 38 20 Q28 16 18 20 Z" fill="#ff8fa8"/>')
    elif variant == 3:
        body = (f'<path d="M10 8 Q28 30 46 8 Z" fill="#a8324f" {line}/>'
                f'<rect x="22" y="9" width="12" height="7" rx="2" fill="#ffffff"/>')
    elif variant == 4:
        body = (f'<path d="M12 10 Q28 26 44 10" fill="none" {line}/>'
                f'<path d="M28 18 q6 10 12 0" fill="#ff6f91" stroke="{DARK}" stroke-width="2"/>')
    else:
        body = f'<path d="M10 10 Q19 22 28 12 Q37 22 46 10" fill="none" {line}/>'
    return svg(56, 34, body)


# ---- mouths the piggy's clips show over the costume mouth: open ("rotO") and a big grin ("rotD")
def mouth_open_svg():
    return svg(56, 44, f'<ellipse cx="28" cy="22" rx="15" ry="18" fill="#8c1f3d" stroke="{DARK}" '
               f'stroke-width="3.2"/><ellipse cx="28" cy="32" rx="9" ry="6" fill="#ff7f9c"/>'
               f'<rect x="21" y="6" width="14" height="6" rx="2" fill="#ffffff"/>')


def mouth_grin_svg():
    return svg(64, 40, f'<path d="M8 8 Q32 14 56 8 Q54 36 32 36 Q10 36 8 8 Z" fill="#8c1f3d" '
               f'stroke="{DARK}" stroke-width="3.2" stroke-linejoin="round"/>'
               f'<path d="M18 28 Q32 20 46 28 Q40 35 32 35 Q24 35 18 28 Z" fill="#ff7f9c"/>'
               f'<path d="M14 10 Q32 15 50 10 L48 15 Q32 19 16 15 Z" fill="#ffffff"/>')


# ---- nose (nos): 56 x 40 canvas -----------------------------------------------------------
def nose_svg(frame):
    fill = "#ff9fb5" if frame == 1 else "url(#snout)"
    defs = vgrad("snout", "#ffb3c4", "#f27a9a")
    holes = ('<ellipse cx="20" cy="21" rx="4" ry="6" fill="#8a2f4b"/>'
             '<ellipse cx="36" cy="21" rx="4" ry="6" fill="#8a2f4b"/>')
    shine = '<ellipse cx="20" cy="11" rx="8" ry="3" fill="#ffffff" opacity="0.6"/>' if frame == 2 else ""
    return svg(56, 40, f'<ellipse cx="28" cy="20" rx="22" ry="15" fill="{fill}" stroke="{INK}" '
               f'stroke-width="3.5"/>{holes}{shine}', defs)


# ---- hat (shapka): 140 x 100 canvas, the hat's brim sits at y = 80 -------------------------
def hat_svg(costume, pal, frame):
    o = f'stroke="{DARK}" stroke-width="3" stroke-linejoin="round"'
    if costume == "default":
        if frame == 1:  # a cheeky curl on top of the head
            return svg(140, 100, f'<path d="M70 86 C62 70 60 56 72 52 C84 48 86 64 74 64" '
                       f'fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
        # a little bow
        return svg(140, 100, f'<path d="M70 76 L46 62 L46 90 Z M70 76 L94 62 L94 90 Z" fill="#ff4f7b" '
                   f'{o}/><circle cx="70" cy="76" r="8" fill="#ff7a9a" {o}/>')
    a, b, c = pal
    if costume == "summer":  # straw hat with a ribbon
        return svg(140, 100, f'<ellipse cx="70" cy="80" rx="66" ry="14" fill="#f4d58d" {o}/>'
                   f'<path d="M36 80 C36 40 104 40 104 80 Z" fill="#f7e0a3" {o}/>'
                   f'<path d="M37 72 Q70 80 103 72 L104 80 Q70 88 36 80 Z" fill="{a}"/>'
                   f'<circle cx="96" cy="74" r="7" fill="{c}" {o}/>'
                   f'<path d="M50 56 q20 -8 40 0" fill="none" stroke="#d9b25f" stroke-width="2"/>')
    if costume == "autumn":  # beret with a stalk
        return svg(140, 100, f'<path d="M28 80 C20 50 60 36 96 44 C122 50 124 72 112 80 Z" '
                   f'fill="{a}" {o}/><path d="M34 80 Q70 90 110 80" fill="none" stroke="{b}" '
                   f'stroke-width="6" stroke-linecap="round"/><path d="M72 40 q2 -10 8 -12" '
                   f'fill="none" stroke="{b}" stroke-width="4" stroke-linecap="round"/>'
                   f'<path d="M96 50 q10 -14 22 -8 q-6 12 -22 8 Z" fill="{c}" {o}/>')
    if costume == "winter":  # woolly hat with a pompom
        ribs = "".join(f'<path d="M{x} 70 v14" stroke="{b}" stroke-width="2" opacity="0.7"/>'
                       for x in range(34, 110, 8))
        return svg(140, 100, f'<path d="M32 78 C30 36 110 36 108 78 Z" fill="{a}" {o}/>'
                   f'<path d="M48 56 l10 -8 l10 8 l10 -8 l10 8 l10 -8" fill="none" stroke="{b}" '
                   f'stroke-width="3"/><rect x="28" y="68" width="84" height="18" rx="8" fill="{c}" '
                   f'{o}/>{ribs}<circle cx="70" cy="28" r="14" fill="{b}" {o}/>')
    if costume == "viking":  # horned helmet
        return svg(140, 100, f'<path d="M34 70 C18 64 8 44 12 22 C22 40 32 48 44 52 Z" fill="#fff6e0" {o}/>'
                   f'<path d="M106 70 C122 64 132 44 128 22 C118 40 108 48 96 52 Z" fill="#fff6e0" {o}/>'
                   f'<path d="M34 80 C34 36 106 36 106 80 Z" fill="{c}" {o}/>'
                   f'<rect x="30" y="72" width="80" height="12" rx="4" fill="{a}" {o}/>'
                   f'<path d="M70 40 V72" stroke="{a}" stroke-width="8"/>'
                   f'<circle cx="48" cy="78" r="3" fill="{b}"/><circle cx="92" cy="78" r="3" fill="{b}"/>'
                   f'<path d="M46 52 q10 -10 20 -12" fill="none" stroke="#ffffff" stroke-width="3" '
                   f'opacity="0.6" stroke-linecap="round"/>')
    # pirate: tricorn with a white skull dot
    return svg(140, 100, f'<path d="M8 74 C30 80 50 40 70 40 C90 40 110 80 132 74 C124 90 16 90 8 74 Z" '
               f'fill="{c if c != "#d62839" else "#2b2d42"}" {o}/>'
               f'<path d="M16 78 Q70 92 124 78" fill="none" stroke="#f2c14e" stroke-width="3"/>'
               f'<circle cx="70" cy="60" r="9" fill="#ffffff" {o}/>'
               f'<path d="M60 74 l20 -6 M60 68 l20 6" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
               f'<circle cx="67" cy="59" r="2" fill="{DARK}"/><circle cx="73" cy="59" r="2" fill="{DARK}"/>')


# ---- glasses (ochki): 110 x 60 canvas over the eyes (eye centres at (35, 30), (75, 30)) -----
def glasses_svg(costume, pal):
    if costume in ("default", "winter", "viking"):
        return svg(110, 60, "")
    a, b, c = pal
    o = f'stroke="{DARK}" stroke-width="3"'
    if costume == "summer":  # sunglasses
        return svg(110, 60, f'<rect x="14" y="16" width="38" height="26" rx="11" fill="{DARK}" '
                   f'opacity="0.88" stroke="{a}" stroke-width="4"/><rect x="58" y="16" width="38" '
                   f'height="26" rx="11" fill="{DARK}" opacity="0.88" stroke="{a}" stroke-width="4"/>'
                   f'<path d="M52 26 Q55 22 58 26" fill="none" stroke="{a}" stroke-width="4"/>'
                   f'<path d="M22 22 l10 0 M66 22 l10 0" stroke="#ffffff" stroke-width="3" '
                   f'opacity="0.6" stroke-linecap="round"/>')
    if costume == "autumn":  # round spectacles
        return svg(110, 60, f'<circle cx="35" cy="30" r="19" fill="#ffffff" fill-opacity="0.15" '
                   f'stroke="{b}" stroke-width="3.5"/><circle cx="75" cy="30" r="19" fill="#ffffff" '
                   f'fill-opacity="0.15" stroke="{b}" stroke-width="3.5"/><path d="M54 28 Q55 24 56 28" '
                   f'fill="none" stroke="{b}" stroke-width="3.5"/>')
    # pirate: eye patch over the right eye, its strap across the brow
    return svg(110, 60, f'<path d="M2 8 L108 2" stroke="{DARK}" stroke-width="3"/>'
               f'<path d="M55 10 Q75 2 95 10 Q99 40 75 55 Q51 40 55 10 Z" fill="{DARK}"/>'
               f'<path d="M63 14 q12 -5 24 0" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.4"/>')


# ---- mittens (varezhka): 44 x 44 canvas; the left one is the mirror image -----------------
def mitten_svg(costume, pal, left):
    flip = ' transform="translate(44 0) scale(-1 1)"' if left else ""
    o = f'stroke="{DARK}" stroke-width="3" stroke-linejoin="round"'
    if costume == "default":  # a bare trotter
        inner = (f'<ellipse cx="22" cy="22" rx="13" ry="14" fill="#f7a3b9" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M22 28 v8" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    else:
        a, b, c = pal
        cuff = {"summer": c, "autumn": b, "winter": b, "viking": b, "pirate": b}[costume]
        main = {"summer": "#f7a3b9", "autumn": a, "winter": a, "viking": a, "pirate": "#2b2d42"}[costume]
        inner = (f'<path d="M10 18 C10 6 34 6 34 20 C34 34 28 40 20 40 C12 40 10 32 10 18 Z" fill="{main}" {o}/>'
                 f'<path d="M32 22 C40 20 42 30 34 32" fill="{main}" {o}/>'
                 f'<rect x="8" y="6" width="26" height="9" rx="4" fill="{cuff}" {o}/>')
        if costume == "winter":
            inner += f'<path d="M16 26 l6 -5 l6 5" fill="none" stroke="{b}" stroke-width="2.5"/>'
    return svg(44, 44, f"<g{flip}>{inner}</g>")


# ---- rope anchor bits ------------------------------------------------------------------------
def flash_svg():
    defs = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#fff6a8" stop-opacity="0.9"/>'
            '<stop offset="100%" stop-color="#fff6a8" stop-opacity="0"/></radialGradient>')
    return svg(200, 200, '<circle cx="100" cy="100" r="98" fill="url(#glow)"/>', defs)


def main():
    for n, costume, pal in frames():
        write("telo", f"telo_{n}", body_svg(costume, pal))
        write("shapka", f"shapka_{n}", hat_svg(costume, pal, n))
        write("ochki", f"ochki_{n}", glasses_svg(costume, pal))
        write("varezhka", f"varezhka_{n}", mitten_svg(costume, pal, False))
        write("varezhka", f"varezhkaL_{n}", mitten_svg(costume, pal, True))
    write("shapka", "shapka_22", hat_svg("default", None, 22))
    for v in range(1, 6):
        write("glaza", f"glaza_{v}", eyes_svg(v))
        write("rot", f"rot_{v}", mouth_svg(v))
    for f in (1, 2):
        write("nos", f"nos_{f}", nose_svg(f))
    write("rot", "rotO", mouth_open_svg())
    write("rot", "rotD", mouth_grin_svg())
    write("", "uhoL", ear_svg(True))
    write("", "uhoR", ear_svg(False))
    write("", "flash", flash_svg())


if __name__ == "__main__":
    main()
