#!/bin/sh
# Plays the whole-game run (data/replays/WholeGame.json) in a real window on a virtual X display
# and keeps a picture of every level a little after it opens, plus one capture of the window by
# the X server itself (xwd), to look at the game as a desktop player sees it.
# Needs: apt-get install xvfb x11-apps imagemagick. Run from the source tree after a build:
#   scripts/window_wholegame.sh [BUILD_DIR] [OUT_DIR]
set -eu
BUILD=${1:-build}
OUT=${2:-/tmp/trufflo-window}
DISPLAY_NUMBER=:97
mkdir -p "$OUT"
. "$(dirname "$0")/xvfb_session.sh"
xvfb_session "$DISPLAY_NUMBER" 1280x720x24
# The level starts, from the run's composer: a picture 120 frames into each level.
"$BUILD/tools/wholegame/trufflo_wholegame" --out "$SAVE/run.json" >"$SAVE/legs.txt"
frames=$(tail -1 "$SAVE/legs.txt" | sed 's/.*: \([0-9]*\) frames.*/\1/')
"$BUILD/trufflo" --frames "$frames" --data-dir "$SAVE" --replay "$SAVE/run.json" \
    --screenshot-dir "$OUT/frames" --screenshot-every 60 >"$OUT/run.txt" 2>&1 &
GAME=$!
sleep 4
xwd -root -display "$DISPLAY_NUMBER" -out "$OUT/window.xwd" && convert "$OUT/window.xwd" "$OUT/window.png"
wait $GAME
tail -1 "$OUT/run.txt"
grep '^level' "$SAVE/legs.txt" | while read -r _ n _ _ first _; do
    at=$(( (${first%,} + 120) / 60 * 60 ))
    f=$(printf "%s/frames/frame_%06d.png" "$OUT" "$at")
    if [ -f "$f" ]; then cp "$f" "$OUT/level_${n%:}.png"; fi
done
echo "pictures in $OUT"
