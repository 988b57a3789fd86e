#!/bin/sh
# Drives the level editor with the mouse and keys under Xvfb (xdotool), over a copy of a level:
# drag, turn and scale objects, add, drag and delete rock corners, place and delete a prefab,
# draw a rock point by point, undo each, play and stop, then save. The saved file must be the
# level as it was (every edit undone); pictures of the steps go to OUT.
#   scripts/editor_mouse_session.sh LEVEL_FILE N OUT
# Needs xvfb, xdotool and x11-apps (xwd); the window is 1400 x 800, so the view maps world
# (x, y) to window pixels (665 + 48.765 x, 403 - 48.765 y).
set -eu
level_file=$1 n=$2 out=$3
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
cp "$level_file" "$out/level.json"
display=:$((60 + $$ % 30))
Xvfb "$display" -screen 0 1600x900x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
SDL_AUDIODRIVER=dummy "$root/build/trufflo" --edit "$n" --edit-file "$out/level.json" \
    --data-dir "$out/save" --width 1400 --height 800 >"$out/log.txt" 2>&1 &
game=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
win=""
for _ in $(seq 60); do # the window, once it is up
    win=$(xdotool search --name "Trufflo editor" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
done
[ -n "$win" ] || { echo "editor mouse session: no editor window"; exit 1; }
sleep 1 # SDL may have made the window again for its renderer: the one there now
win=$(xdotool search --name "Trufflo editor" 2>/dev/null | tail -1)
xdotool windowfocus "$win"
pause() { sleep "${1:-0.4}"; }
at() { xdotool mousemove --window "$win" "$1" "$2"; pause 0.2; }
drag() { # button x0 y0 x1 y1
    at "$2" "$3"; xdotool mousedown "$1"; pause 0.2
    at $(( ($2 + $4) / 2 )) $(( ($3 + $5) / 2 )); at "$4" "$5"
    xdotool mouseup "$1"; pause
}
shot() { xwd -id "$win" -silent >"$out/$1.xwd" && python3 "$root/scripts/xwd2png.py" "$out/$1.xwd" "$out/$1.png" && rm "$out/$1.xwd"; }
undo() { xdotool key ctrl+z; pause; }

pause 3                                     # the first proof
drag 1 626 315 700 315; pause 3; shot 1-peg-dragged   # peg2 off its place: the proof follows
undo
drag 3 636 603 680 560; shot 2-spikes-turned; undo    # right drag turns
at 480 330; xdotool click 1; pause; xdotool click 4; pause; shot 3-peg-scaled  # the wheel scales
undo
at 350 560; xdotool click 1; pause                          # select the cliff
at 309 452; xdotool click --repeat 2 --delay 80 1; pause; shot 4-corner-added
drag 1 309 452 309 430; shot 5-corner-dragged
at 309 430; xdotool click 3; pause; shot 6-corner-deleted
undo; undo; undo
at 60 143; xdotool click 1; pause                           # the Ball prefab
at 900 250; xdotool click 1; pause; shot 7-ball-placed
xdotool key Delete; pause; undo; undo
at 50 93; xdotool click 1; pause                            # draw a rock
for p in "800 180" "900 200" "880 120" "810 110"; do at $p; xdotool click 1; pause 0.2; done
at 801 181; xdotool click 1; pause; shot 8-rock-drawn; undo
at 26 70; xdotool click 1; pause 2; shot 9-playing          # Play ...
at 30 22; xdotool click 1; pause; shot 10-stopped           # ... and Stop
rm "$out/level.json"
xdotool key ctrl+s
for _ in $(seq 20); do [ -f "$out/level.json" ] && break; sleep 0.25; done
if cmp -s "$level_file" "$out/level.json"; then
    echo "editor mouse session: every edit undone, the saved level is as it was"
else
    echo "editor mouse session: the saved level differs:"; diff "$level_file" "$out/level.json"
    exit 1
fi
