#!/usr/bin/python3
"""Plays a level headless (with a pointer script, if given) and lays the frames asked for side
by side in one picture, to look at a level's key moments.

    scripts/level_frames.py 11 out.png 45 120 200 [--replay data/replays/Level_11.json]

Run from the repository root after a build (TRUFFLO names another executable). Needs Pillow
(the Debian package python3-pil)."""

import argparse
import os
import subprocess
import tempfile

from PIL import Image, ImageDraw

THUMB = (640, 360)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("level", type=int)
    p.add_argument("out")
    p.add_argument("frames", type=int, nargs="+")
    p.add_argument("--replay")
    p.add_argument("--columns", type=int, default=3)
    a = p.parse_args()
    exe = os.environ.get("TRUFFLO", "./build/trufflo")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    shots = []
    with tempfile.TemporaryDirectory() as tmp:
        for f in a.frames:
            out = os.path.join(tmp, f"{f}.png")
            cmd = [exe, "--headless", "--level", str(a.level), "--frames", str(f),
                   "--data-dir", os.path.join(tmp, f"save{f}"), "--screenshot", out]
            if a.replay:
                cmd += ["--replay", a.replay]
            subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            shots.append(Image.open(out).convert("RGB").resize(THUMB, Image.LANCZOS))
        cols = min(a.columns, len(shots))
        rows = (len(shots) + cols - 1) // cols
        sheet = Image.new("RGB", (cols * THUMB[0], rows * THUMB[1]), "black")
        draw = ImageDraw.Draw(sheet)
        for i, (f, s) in enumerate(zip(a.frames, shots)):
            x, y = (i % cols) * THUMB[0], (i // cols) * THUMB[1]
            sheet.paste(s, (x, y))
            draw.text((x + 8, y + THUMB[1] - 20), f"frame {f}", fill="yellow")
        sheet.save(a.out)


if __name__ == "__main__":
    main()
