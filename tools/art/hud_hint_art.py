#!/usr/bin/env python3
"""Writes the hint's pictures: the HUD button (a light bulb on a round button in the style of
the other HUD buttons) and the plain square the hint's veil is stretched from.

    tools/art/hud_hint_art.py [data/resources/Sprites/UI]
"""
import os
import sys

BUTTON = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient></defs>
  <circle cx="100" cy="108" r="90" fill="{shadow}"/>
  <circle cx="100" cy="100" r="88" fill="url(#g)" stroke="{edge}" stroke-width="8"/>
  <ellipse cx="100" cy="52" rx="56" ry="24" fill="#ffffff" fill-opacity="0.3"/>
  <g fill="#ffffff" stroke="{edge}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">
{icon}
  </g>
</svg>
"""

# A bulb: the glass, its screw base in two rings, and three rays above.
BULB = """<path d="M100 40 a38 38 0 0 1 22 69 q-6 5 -6 13 v6 h-32 v-6 q0 -8 -6 -13 a38 38 0 0 1 22 -69 z"/>
<rect x="82" y="134" width="36" height="12" rx="5"/><rect x="86" y="150" width="28" height="12" rx="5"/>
<path d="M100 76 v28 M88 92 l12 12 l12 -12" fill="none"/>"""

VEIL = """<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
  <rect width="8" height="8" fill="#ffffff"/>
</svg>
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "data", "resources", "Sprites", "UI")
    pictures = {
        "hint.svg": BUTTON.format(top="#8ff0a4", bottom="#2fb35a", shadow="#1c6b36",
                                  edge="#1f7f3f", icon=BULB),
        "hintVeil.svg": VEIL,
    }
    for name, text in pictures.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
