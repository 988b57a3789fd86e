#!/usr/bin/env python3
"""Writes the SVG art of the operated gadgets and the hazards into
data/resources/Sprites/Objects/Gadgets/: the fan (housing, blades, switch track and knob, wind
streaks), rails and platforms, the self-moving platform's arrows, the jump platform, the valve
wheel, the bolt, the winch (drum, crank, wound rope pieces), the pin, the kill zone, the daisy,
the "no" sign and the glow of a selected gadget.

Run from the repository root: python3 tools/art/gadgets_art.py
Same style as the other objects: soft linear or radial gradients in percentage coordinates,
a dark outline of the material's own hue, one light highlight. 100 pixels are one world unit.
"""
import math
import os

OUT = os.path.join("data", "resources", "Sprites", "Objects", "Gadgets")

STEEL = ("#eef3f7", "#aebbc8", "#6c7a89", "#3f4a57")
WOOD = ("#e6b071", "#c98a47", "#94592a", "#5e3716")
RED = ("#ff9a7a", "#e2553b", "#a82e1c", "#6b1a0e")
GREEN = ("#b8f08a", "#6cc43f", "#3d8a22", "#245414")
BRASS = ("#fff0b0", "#e8c14f", "#b08a22", "#6e5410")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def lin(gid, colours, x2="0%", y2="100%"):
    stops = "".join(f'      <stop offset="{int(100 * i / (len(colours) - 1))}%" stop-color="{c}"/>\n'
                    for i, c in enumerate(colours))
    return (f'  <defs>\n    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'{stops}    </linearGradient>\n  </defs>\n')


def rad(gid, colours, cx="38%", cy="34%", r="70%"):
    stops = "".join(f'      <stop offset="{int(100 * i / (len(colours) - 1))}%" stop-color="{c}"/>\n'
                    for i, c in enumerate(colours))
    return (f'  <defs>\n    <radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">\n'
            f'{stops}    </radialGradient>\n  </defs>\n')


def rivet(x, y, r=3.2):
    return (f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#d6dde4" stroke="#3f4a57" stroke-width="1.2"/>\n'
            f'  <circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.35:.1f}" fill="#ffffff"/>\n')


# ---------------------------------------------------------------- fan

def fan_body():
    # A round housing with a grille, seen from the side it blows to; 1.2 x 1.2 units.
    b = rad("h", (STEEL[0], STEEL[1], STEEL[2]))
    b += f'  <circle cx="60" cy="60" r="55" fill="url(#h)" stroke="{STEEL[3]}" stroke-width="4"/>\n'
    b += f'  <circle cx="60" cy="60" r="44" fill="#3b4552" stroke="{STEEL[3]}" stroke-width="2"/>\n'
    for r in (18, 30, 42):
        b += f'  <circle cx="60" cy="60" r="{r}" fill="none" stroke="#9aa8b6" stroke-width="1.6" stroke-opacity="0.55"/>\n'
    b += '  <path d="M22 36 A46 46 0 0 1 52 14" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8" fill="none"/>\n'
    return svg(120, 120, b)


def fan_blades():
    b = lin("bl", ("#fff3c4", "#f2b33d", "#c97a16"), x2="100%", y2="100%")
    for k in range(4):
        a = k * 90
        b += (f'  <path d="M50 50 C 56 30, 74 18, 88 24 C 86 38, 70 48, 50 50 Z" fill="url(#bl)" '
              f'stroke="#8a4f0c" stroke-width="2" stroke-linejoin="round" transform="rotate({a} 50 50)"/>\n')
    b += '  <circle cx="50" cy="50" r="9" fill="#e2553b" stroke="#6b1a0e" stroke-width="2"/>\n'
    b += '  <circle cx="47" cy="47" r="3" fill="#ffd2c4"/>\n'
    return svg(100, 100, b)


def fan_track():
    # The slot the knob slides in: 0.8 x 0.2 units, with marks at the ends and the middle.
    b = lin("t", ("#4a5562", "#2b333d"))
    b += f'  <rect x="3" y="4" width="74" height="14" rx="7" fill="url(#t)" stroke="#1f262e" stroke-width="2"/>\n'
    b += '  <path d="M10 11 H70" stroke="#000000" stroke-width="3" stroke-opacity="0.45" stroke-linecap="round"/>\n'
    b += '  <path d="M8 6 L4 2 M72 6 L76 2" stroke="#6cc43f" stroke-width="2.5" stroke-linecap="round"/>\n'
    b += '  <circle cx="40" cy="11" r="2.5" fill="#e2553b"/>\n'
    return svg(80, 22, b)


def fan_knob():
    b = rad("k", (RED[0], RED[1], RED[2]))
    b += f'  <rect x="3" y="3" width="24" height="30" rx="8" fill="url(#k)" stroke="{RED[3]}" stroke-width="3"/>\n'
    for y in (13, 18, 23):
        b += f'  <path d="M9 {y} H21" stroke="{RED[3]}" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    b += '  <path d="M8 8 H18" stroke="#ffe0d6" stroke-width="2.5" stroke-linecap="round"/>\n'
    return svg(30, 36, b)


def wind_streak(variant):
    # A soft white gust, 1.0 x 0.3 units; two shapes so the wind does not look stamped.
    if variant == 1:
        d = "M4 18 C 24 6, 44 6, 60 14 S 88 22, 96 12"
        d2 = "M20 26 C 36 20, 52 20, 66 24"
    else:
        d = "M4 12 C 20 20, 40 22, 56 14 S 84 4, 96 14"
        d2 = "M30 6 C 44 2, 58 2, 70 8"
    b = (f'  <path d="{d}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" fill="none" stroke-opacity="0.85"/>\n'
         f'  <path d="{d2}" stroke="#e6f6ff" stroke-width="3" stroke-linecap="round" fill="none" stroke-opacity="0.7"/>\n')
    return svg(100, 30, b)


# ---------------------------------------------------------------- rails and platforms

def rail(length_px):
    b = lin("r", ("#8d99a6", "#5b6673", "#3a434d"))
    b += f'  <rect x="2" y="7" width="{length_px - 4}" height="12" rx="6" fill="url(#r)" stroke="#262d35" stroke-width="2.5"/>\n'
    b += f'  <path d="M10 10 H{length_px - 10}" stroke="#c9d3dd" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    for x in (10, length_px - 10):
        b += f'  <rect x="{x - 6}" y="2" width="12" height="22" rx="3" fill="#4a5562" stroke="#262d35" stroke-width="2"/>\n'
        b += rivet(x, 13, 2.6)
    return svg(length_px, 26, b)


def platform(colours, name):
    light, mid, dark, line = colours
    b = lin("p", (light, mid, dark))
    b += f'  <rect x="3" y="3" width="154" height="30" rx="8" fill="url(#p)" stroke="{line}" stroke-width="3"/>\n'
    b += f'  <path d="M14 10 H120" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    for x in (16, 144):
        b += rivet(x, 22)
    if name == "metal":
        for x in range(40, 125, 14):
            b += f'  <path d="M{x} 26 L{x + 8} 14" stroke="{dark}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.6"/>\n'
    return svg(160, 36, b)


def arrow():
    # A green arrow pointing right, rotated in the prefab for the other directions.
    b = lin("a", (GREEN[0], GREEN[1], GREEN[2]))
    b += (f'  <path d="M3 11 H17 V4 L31 15 L17 26 V19 H3 Z" fill="url(#a)" stroke="{GREEN[3]}" '
          f'stroke-width="2.5" stroke-linejoin="round"/>\n')
    return svg(34, 30, b)


def jump_base():
    # The launcher: a spring in a housing, seen from the front; 1.4 x 0.5 units.
    b = lin("jb", ("#8d99a6", "#5b6673", "#3a434d"))
    b += f'  <rect x="4" y="26" width="132" height="22" rx="6" fill="url(#jb)" stroke="#262d35" stroke-width="3"/>\n'
    for x in (30, 70, 110):
        b += (f'  <path d="M{x - 10} 28 L{x + 10} 22 L{x - 10} 16 L{x + 10} 10 L{x - 10} 4" '
              f'stroke="#e8c14f" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')
        b += (f'  <path d="M{x - 10} 28 L{x + 10} 22 L{x - 10} 16 L{x + 10} 10 L{x - 10} 4" '
              f'stroke="#6e5410" stroke-width="1.2" fill="none" stroke-opacity="0.6"/>\n')
    b += '  <path d="M60 37 L70 31 L80 37 Z" fill="#6cc43f" stroke="#245414" stroke-width="1.5"/>\n'
    b += rivet(14, 37) + rivet(126, 37)
    return svg(140, 50, b)


# ---------------------------------------------------------------- valve and bolt

def valve_wheel():
    # A red hand wheel with four spokes and a hub; 1.0 x 1.0 units.
    b = rad("v", (RED[0], RED[1], RED[2]))
    b += f'  <circle cx="50" cy="50" r="42" fill="none" stroke="{RED[3]}" stroke-width="14"/>\n'
    b += f'  <circle cx="50" cy="50" r="42" fill="none" stroke="url(#v)" stroke-width="9"/>\n'
    for k in range(4):
        b += (f'  <rect x="46" y="10" width="8" height="40" rx="3" fill="{RED[1]}" stroke="{RED[3]}" '
              f'stroke-width="2" transform="rotate({45 + 90 * k} 50 50)"/>\n')
    b += f'  <circle cx="50" cy="50" r="13" fill="url(#v)" stroke="{RED[3]}" stroke-width="3"/>\n'
    b += '  <circle cx="50" cy="50" r="5" fill="#c9d3dd" stroke="#3f4a57" stroke-width="1.5"/>\n'
    b += '  <circle cx="36" cy="50" r="0" fill="none"/>\n'
    b += '  <path d="M20 34 A34 34 0 0 1 40 14" stroke="#ffe0d6" stroke-width="3" stroke-linecap="round" fill="none"/>\n'
    b += '  <circle cx="84" cy="62" r="6" fill="#e8c14f" stroke="#6e5410" stroke-width="2"/>\n'
    return svg(100, 100, b)


def bolt():
    # The sliding bolt: a brass bar with a grip knob; 1.2 x 0.3 units.
    b = lin("b", (BRASS[0], BRASS[1], BRASS[2]))
    b += f'  <rect x="3" y="7" width="114" height="16" rx="8" fill="url(#b)" stroke="{BRASS[3]}" stroke-width="2.5"/>\n'
    b += '  <path d="M12 11 H100" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    b += f'  <rect x="50" y="1" width="18" height="28" rx="5" fill="url(#b)" stroke="{BRASS[3]}" stroke-width="2.5"/>\n'
    b += f'  <path d="M55 8 V22 M63 8 V22" stroke="{BRASS[3]}" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    return svg(120, 30, b)


def bolt_housing():
    b = lin("bh", ("#8d99a6", "#5b6673", "#3a434d"))
    b += f'  <rect x="2" y="2" width="36" height="36" rx="6" fill="url(#bh)" stroke="#262d35" stroke-width="2.5"/>\n'
    b += '  <rect x="8" y="13" width="24" height="14" rx="4" fill="#262d35"/>\n'
    b += rivet(8, 7, 2.4) + rivet(32, 7, 2.4) + rivet(8, 33, 2.4) + rivet(32, 33, 2.4)
    return svg(40, 40, b)


# ---------------------------------------------------------------- winch

def winch_frame():
    # The drum between two cheeks on a foot, side view; 1.6 x 1.1 units. The wound rope is drawn
    # over the drum by its pieces.
    b = lin("d", WOOD[:3])
    b += f'  <path d="M18 104 L34 30 H46 L40 104 Z M142 104 L126 30 H114 L120 104 Z" fill="#5b6673" stroke="#262d35" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'  <rect x="6" y="98" width="148" height="12" rx="5" fill="#4a5562" stroke="#262d35" stroke-width="2.5"/>\n'
    b += f'  <rect x="30" y="30" width="100" height="44" rx="8" fill="url(#d)" stroke="{WOOD[3]}" stroke-width="3"/>\n'
    b += f'  <rect x="22" y="22" width="14" height="60" rx="5" fill="#8d99a6" stroke="#262d35" stroke-width="2.5"/>\n'
    b += f'  <rect x="124" y="22" width="14" height="60" rx="5" fill="#8d99a6" stroke="#262d35" stroke-width="2.5"/>\n'
    b += '  <path d="M40 36 H120" stroke="#f7d6a6" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    return svg(160, 112, b)


def wound_rope(width_px):
    # Turns of rope lying on the drum: a row of slanted coils.
    b = ""
    for x in range(4, width_px - 6, 9):
        b += f'  <path d="M{x} 40 C {x + 2} 26, {x + 6} 12, {x + 8} 2" stroke="#5e3a1a" stroke-width="7" stroke-linecap="round" fill="none"/>\n'
        b += f'  <path d="M{x} 40 C {x + 2} 26, {x + 6} 12, {x + 8} 2" stroke="#d9a35c" stroke-width="4" stroke-linecap="round" fill="none"/>\n'
        b += f'  <path d="M{x + 1} 30 C {x + 2} 24, {x + 4} 16, {x + 5} 10" stroke="#f6d7a4" stroke-width="1.5" stroke-linecap="round" fill="none"/>\n'
    return svg(width_px, 42, b)


def winch_crank():
    # The crank wheel on the drum's axle that turns to face the pointer; 0.8 x 0.8 units.
    b = rad("c", (STEEL[0], STEEL[1], STEEL[2]))
    b += f'  <circle cx="40" cy="40" r="30" fill="url(#c)" stroke="{STEEL[3]}" stroke-width="3.5"/>\n'
    for k in range(8):
        a = math.radians(k * 45)
        x, y = 40 + 30 * math.cos(a), 40 + 30 * math.sin(a)
        b += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="4.5" fill="#aebbc8" stroke="{STEEL[3]}" stroke-width="2"/>\n'
    b += f'  <rect x="40" y="35" width="34" height="10" rx="5" fill="#5b6673" stroke="#262d35" stroke-width="2"/>\n'
    b += f'  <circle cx="72" cy="40" r="7" fill="#e2553b" stroke="#6b1a0e" stroke-width="2.5"/>\n'
    b += f'  <circle cx="40" cy="40" r="8" fill="#e8c14f" stroke="#6e5410" stroke-width="2"/>\n'
    b += '  <path d="M18 30 A24 24 0 0 1 30 16" stroke="#ffffff" stroke-width="3" stroke-linecap="round" fill="none" stroke-opacity="0.85"/>\n'
    return svg(80, 80, b)


# ---------------------------------------------------------------- hazards

def pin():
    b = rad("pn", (BRASS[0], BRASS[1], BRASS[2]))
    b += f'  <circle cx="16" cy="16" r="12" fill="url(#pn)" stroke="{BRASS[3]}" stroke-width="3"/>\n'
    b += f'  <circle cx="16" cy="16" r="4" fill="{BRASS[3]}"/>\n'
    b += '  <circle cx="12" cy="11" r="2.5" fill="#ffffff"/>\n'
    return svg(32, 32, b)


def kill_zone():
    # A dark bramble pit with thorns along its rim; 2.0 x 0.6 units.
    b = lin("kz", ("#4a2a4a", "#2a1230", "#12061a"))
    b += '  <path d="M4 56 C 4 24, 40 14, 100 14 C 160 14, 196 24, 196 56 Z" fill="url(#kz)" stroke="#12061a" stroke-width="3"/>\n'
    for k in range(12):
        x = 14 + k * 15.5
        y = 22 if 2 < k < 9 else 30
        b += f'  <path d="M{x - 6:.1f} {y + 8} L{x:.1f} {y - 12} L{x + 6:.1f} {y + 8} Z" fill="#6b3b6b" stroke="#12061a" stroke-width="1.5" stroke-linejoin="round"/>\n'
    for x, y in ((60, 38), (100, 44), (140, 36)):
        b += f'  <circle cx="{x}" cy="{y}" r="3" fill="#ff5a5a" fill-opacity="0.9"/>\n'
        b += f'  <circle cx="{x + 9}" cy="{y}" r="3" fill="#ff5a5a" fill-opacity="0.9"/>\n'
    return svg(200, 60, b)


def daisy():
    b = ""
    for k in range(12):
        b += (f'  <ellipse cx="40" cy="16" rx="7" ry="15" fill="#ffffff" stroke="#b9c3cc" stroke-width="1.5" '
              f'transform="rotate({k * 30} 40 40)"/>\n')
    b += rad("dc", ("#fff3a0", "#f5c518", "#c98a16"))
    b += '  <circle cx="40" cy="40" r="11" fill="url(#dc)" stroke="#a86a10" stroke-width="2"/>\n'
    return svg(80, 80, b)


def no_sign():
    b = '  <circle cx="30" cy="30" r="25" fill="#ffffff" stroke="#d2232a" stroke-width="7"/>\n'
    b += '  <path d="M13 47 L47 13" stroke="#d2232a" stroke-width="7" stroke-linecap="round"/>\n'
    return svg(60, 60, b)


def glow(w, h):
    b = ('  <defs>\n    <radialGradient id="g" cx="50%" cy="50%" r="50%">\n'
         '      <stop offset="0%" stop-color="#fff7b0" stop-opacity="0.9"/>\n'
         '      <stop offset="60%" stop-color="#ffe066" stop-opacity="0.45"/>\n'
         '      <stop offset="100%" stop-color="#ffd000" stop-opacity="0"/>\n'
         '    </radialGradient>\n  </defs>\n')
    b += f'  <ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#g)"/>\n'
    return svg(w, h, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    art = {
        "fanBody": fan_body(), "fanBlades": fan_blades(), "fanTrack": fan_track(),
        "fanKnob": fan_knob(), "windStreak1": wind_streak(1), "windStreak2": wind_streak(2),
        "rail": rail(300), "railShort": rail(140),
        "platformMetal": platform(STEEL, "metal"), "platformWood": platform(WOOD, "wood"),
        "platformGreen": platform(GREEN, "green"), "arrow": arrow(), "jumpBase": jump_base(),
        "valveWheel": valve_wheel(), "bolt": bolt(), "boltHousing": bolt_housing(),
        "winchFrame": winch_frame(), "woundRope": wound_rope(100), "woundRopeEnd": wound_rope(24),
        "winchCrank": winch_crank(), "pin": pin(), "killZone": kill_zone(), "daisy": daisy(),
        "noSign": no_sign(), "glowRound": glow(120, 120), "glowWide": glow(200, 60),
    }
    for name, text in art.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    print(f"{len(art)} pictures in {OUT}")


if __name__ == "__main__":
    main()
