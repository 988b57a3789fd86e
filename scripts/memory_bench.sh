#!/usr/bin/env bash
# Memory: peak resident size of a windowed level (120 frames) against a bare SDL window showing
# as many frames (bench/bare_window). Prints both and their ratio.
# Usage: scripts/memory_bench.sh [BUILD_DIR] [LEVEL]     (default build-rel, 10)
set -euo pipefail
build=${1:-build-rel}
level=${2:-10}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
peak_kb() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }
"$build/trufflo" --level "$level" --frames 2 --data-dir "$data" >/dev/null 2>&1 || true # warm caches
g=$(peak_kb "$build/trufflo" --level "$level" --frames 120 --data-dir "$data")
b=$(peak_kb "$build/bench/bare_window" 120)
awk -v g="$g" -v b="$b" -v l="$level" 'BEGIN {printf "memory: windowed level %d peak %.1f MB, bare SDL window %.1f MB, ratio %.2f (target <= 1.3)\n", l, g/1024, b/1024, g/b}'
