#!/bin/sh
# Renders docs/hint-ghost.png headless: level 5 with coins in the save, the hint button pressed
# at frame 30, the picture 48 frames later, when the ghost's finger is halfway along the copy's
# first rope. Run from the repository root after a build.
set -eu
exe=${TRUFFLO:-./build/trufflo}
out=${1:-docs}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/save"
"$exe" --headless --level 5 --frames 1 --data-dir "$tmp/save" >/dev/null 2>&1
sqlite3 "$tmp/save/save.db" "INSERT OR REPLACE INTO prefs VALUES('SAVE_COINS','int',2000)"
# The hint button's centre in world units at the default 1280x720 window.
cat >"$tmp/press.json" <<JSON
{"version": 1, "events": [
 {"frame": 30, "type": "down", "x": 2.77, "y": 3.48},
 {"frame": 32, "type": "up", "x": 2.77, "y": 3.48}]}
JSON
"$exe" --headless --level 5 --frames 80 --data-dir "$tmp/save" --replay "$tmp/press.json" \
    --screenshot "$out/hint-ghost.png" >/dev/null 2>&1
grep -q "Hint: the solution of Level_5 plays" "$tmp/save/trufflo.log" ||
    { echo "the hint did not start; is the button still at (2.77, 3.48)?" >&2; exit 1; }
echo "wrote $out/hint-ghost.png"
