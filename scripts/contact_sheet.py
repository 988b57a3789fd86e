#!/usr/bin/python3
"""Renders levels at their start headless and lays them out as one contact sheet, with each
level's number and season written under it.

    scripts/contact_sheet.py 11 40 docs/levels-11-40.png

Run from the repository root after a build (TRUFFLO names another executable). Needs Pillow
(the Debian package python3-pil)."""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

COLUMNS = 4
THUMB = (480, 270)
CAPTION = 44
GAP = 16
START_FRAME = 45  # the level has settled, the number banner still shows


def season(level):
    # The seasons of the level backgrounds and music.
    if level <= 22:
        return "summer"
    if level <= 41:
        return "autumn"
    if level <= 65:
        return "winter"
    return "summer"


def font(size):
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                 "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def render(exe, level, out):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as save:
        subprocess.run([exe, "--headless", "--level", str(level), "--frames", str(START_FRAME),
                        "--data-dir", save, "--screenshot", out],
                       check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    first, last, target = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    # Levels not made yet are left out (the sheet says which are there by their captions).
    levels = [n for n in range(first, last + 1)
              if os.path.exists(os.path.join("data", "scenes", "Level_%d.json" % n))]
    rows = (len(levels) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = THUMB[0] + GAP, THUMB[1] + CAPTION + GAP
    sheet = Image.new("RGB", (COLUMNS * cell_w + GAP, rows * cell_h + GAP), "#3b2a1a")
    draw = ImageDraw.Draw(sheet)
    caption_font = font(26)
    with tempfile.TemporaryDirectory() as tmp:
        for i, level in enumerate(levels):
            shot = os.path.join(tmp, f"{level}.png")
            render(exe, level, shot)
            thumb = Image.open(shot).convert("RGB").resize(THUMB, Image.LANCZOS)
            x = GAP + (i % COLUMNS) * cell_w
            y = GAP + (i // COLUMNS) * cell_h
            sheet.paste(thumb, (x, y))
            text = f"Level {level} · {season(level)}"
            width = draw.textlength(text, font=caption_font)
            draw.text((x + (THUMB[0] - width) / 2, y + THUMB[1] + 8), text, fill="#ffe7b0",
                      font=caption_font)
    sheet.save(target)


if __name__ == "__main__":
    main()
