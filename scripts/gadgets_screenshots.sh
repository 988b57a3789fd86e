#!/bin/sh
# Renders the gadgets' screenshots under docs/ headless from the "Gadgets" sandbox and its
# committed replay: the start, the fan blowing, the valve turning its plank and the winch
# paying out its rope. Run from the repository root after a build.
set -eu
exe=${TRUFFLO:-./build/trufflo}
out=${1:-docs}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shot() { # frames name
    "$exe" --headless --scene Gadgets --frames "$1" --replay data/replays/Gadgets.json \
        --data-dir "$tmp/save" --screenshot "$out/$2.png" >/dev/null 2>&1
}
shot 1 gadgets_start
shot 50 gadgets_fan
shot 345 gadgets_valve
shot 412 gadgets_winch
