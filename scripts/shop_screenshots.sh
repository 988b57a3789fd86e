#!/bin/sh
# Renders the shop's screenshots under docs/ headless: the page snapped on an icon, the
# confirmation dialog, the not-enough-coins answer, and level 1's piggy in the bought costume
# (the committed replay data/replays/shop.json). Run from the repository root after a build.
set -eu
exe=${TRUFFLO:-./build/trufflo}
out=${1:-docs}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A save file with the given coins (the first run makes it).
save() {
    mkdir -p "$tmp/$1"
    "$exe" --headless --scene Shop --frames 1 --data-dir "$tmp/$1" >/dev/null 2>&1
    sqlite3 "$tmp/$1/save.db" "INSERT OR REPLACE INTO prefs VALUES('SAVE_COINS','int',$2)"
}
tap() { # frame x y
    printf '{"frame": %s, "type": "down", "x": %s, "y": %s}, {"frame": %s, "type": "up", "x": %s, "y": %s}' \
        "$1" "$2" "$3" "$(($1 + 2))" "$2" "$3"
}

save rich 2500
# A flick to the left from the summer costume: the page snaps to the autumn costume.
cat >"$tmp/flick.json" <<JSON
{"version": 1, "events": [
 {"frame": 20, "type": "down", "x": 1.0, "y": -0.6},
 {"frame": 21, "type": "move", "x": 0.7, "y": -0.6},
 {"frame": 22, "type": "move", "x": 0.4, "y": -0.6},
 {"frame": 23, "type": "up", "x": 0.4, "y": -0.6}]}
JSON
"$exe" --headless --scene Shop --frames 90 --data-dir "$tmp/rich" --replay "$tmp/flick.json" \
    --screenshot "$out/shop.png" >/dev/null 2>&1
echo "{\"version\": 1, \"events\": [$(tap 20 0.0 -0.4)]}" >"$tmp/tap.json"
"$exe" --headless --scene Shop --frames 80 --data-dir "$tmp/rich" --replay "$tmp/tap.json" \
    --screenshot "$out/shop_confirm.png" >/dev/null 2>&1

save poor 300
"$exe" --headless --scene Shop --frames 80 --data-dir "$tmp/poor" --replay "$tmp/tap.json" \
    --screenshot "$out/shop_not_enough.png" >/dev/null 2>&1

save replay 1500
"$exe" --headless --frames 545 --data-dir "$tmp/replay" --replay data/replays/shop.json \
    --screenshot "$out/shop_costume_level.png" >/dev/null 2>&1
echo "wrote $out/shop.png $out/shop_confirm.png $out/shop_not_enough.png $out/shop_costume_level.png"
