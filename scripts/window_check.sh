#!/bin/sh
# The game in a real window on a virtual X display (Xvfb): frames per second of a level shown
# for FRAMES frames (paced to the display; the wall time over the frames), the window captured
# by the X server (xwd) next to a headless screenshot of the same level and frame, then the
# window resized and toggled to full screen and back (F11), captured each time.
# Needs: xvfb, xdotool, x11-apps. Run from the source tree after a build:
#   scripts/window_check.sh [BUILD_DIR] [OUT_DIR] [LEVEL] [FRAMES]
set -eu
BUILD=${1:-build-rel}
OUT=${2:-/tmp/trufflo-window-check}
LEVEL=${3:-10}
FRAMES=${4:-600}
DISPLAY_NUMBER=:${TRUFFLO_XVFB_DISPLAY:-96}
mkdir -p "$OUT"
SAVE=$(mktemp -d)
Xvfb "$DISPLAY_NUMBER" -screen 0 1600x900x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$SAVE"' EXIT
sleep 1
export DISPLAY="$DISPLAY_NUMBER" SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
here=$(dirname "$0")
capture() { # window id, name
    xwd -silent -id "$1" -out "$SAVE/$2.xwd" && python3 "$here/xwd2png.py" "$SAVE/$2.xwd" "$OUT/$2.png"
}

# Frames per second: FRAMES frames of a standing level, timed from start to exit.
t0=$(date +%s.%N)
"$BUILD/trufflo" --level "$LEVEL" --frames "$FRAMES" --data-dir "$SAVE" >"$SAVE/run.txt" 2>&1
t1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v n="$FRAMES" 'BEGIN {printf "window: %d frames in %.2f s, %.1f frames a second (start-up included)\n", n, b-a, n/(b-a)}'
grep "renderer:" "$SAVE/trufflo.log" | tail -1 | sed 's/.*\] /window: /'

# The window against the headless frame 180 (the window is caught near it: moving things may
# stand elsewhere), then resized and full screen.
"$BUILD/trufflo" --headless --level "$LEVEL" --frames 180 --data-dir "$SAVE" \
    --screenshot "$OUT/headless.png" >/dev/null 2>&1
"$BUILD/trufflo" --level "$LEVEL" --frames 100000 --data-dir "$SAVE" >/dev/null 2>&1 &
GAME=$!
sleep 1
WID=$(xdotool search --sync --pid "$GAME" --name "^Trufflo$" | head -1)
sleep 2
capture "$WID" window
xdotool windowsize "$WID" 900 600
sleep 1
capture "$WID" resized
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
xdotool key --window "$WID" F11
sleep 1
capture "$WID" fullscreen
xdotool key --window "$WID" F11
sleep 1
capture "$WID" back
kill "$GAME"
wait "$GAME" 2>/dev/null || true
python3 - "$OUT" <<'PY'
import struct, sys, zlib
def size(p):
    d = open(p, "rb").read(24)
    return struct.unpack(">II", d[16:24])
for n in ("headless", "window", "resized", "fullscreen", "back"):
    try:
        w, h = size(f"{sys.argv[1]}/{n}.png")
        print(f"window: {n}.png {w}x{h}")
    except OSError:
        print(f"window: {n}.png missing")
PY
echo "pictures in $OUT"
