#!/usr/bin/env bash
# Instructions a frame of the game's logic (World::frame, drawing excluded), counted by callgrind
# over a headless run: scripts/frame_instructions.sh TRUFFLO FRAMES [game args...]
# e.g. scripts/frame_instructions.sh build/trufflo 400 --level 9
#      scripts/frame_instructions.sh build/trufflo 400 --level 9 --replay data/replays/Level_9.json
# FUNCTION=... counts another function instead (e.g. 'engine::RenderSystem::drawOrder*', which
# needs a run that draws: add --screenshot /tmp/x.png). Deterministic, so load does not move it.
set -euo pipefail
exe=$(realpath "$1") frames=$2
shift 2
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
  --toggle-collect="${FUNCTION:-engine::World::frame*}" \
  "$exe" --headless --frames "$frames" --data-dir "$out/data" "$@" >"$out/log" 2>&1
total=$(grep -o 'Collected : [0-9]*' "$out/log" | grep -o '[0-9]*$')
echo "$total instructions, $((total / frames)) a frame over $frames frames: $*"
