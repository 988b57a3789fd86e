#!/usr/bin/env bash
# Start-up: the game's first menu frame in a window against a bare SDL window's first frame
# (bench/bare_window), the two started alternately, RUNS times each. Each program prints the
# wall-clock time its first frame reached the window; the script takes it from the moment it
# started the program. Prints the medians and their ratio.
# Usage: scripts/startup_bench.sh [BUILD_DIR] [RUNS]     (default build-rel, 11)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-11}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

now_ns() { local t=$EPOCHREALTIME; echo $((${t/./} * 1000)); }
# Milliseconds from starting the command to its "first frame at N ns" line.
first_frame_ms() {
  local t0 line t1
  t0=$(now_ns)
  line=$("$@" 2>/dev/null | grep -m1 "first frame at" || true)
  [ -n "$line" ] || { echo "no first frame from: $*" >&2; exit 1; }
  t1=${line#first frame at }
  t1=${t1% ns}
  echo $(( (t1 - t0) / 1000 ))
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

game=()
bare=()
# One run of each before measuring: the sprite cache and the file cache are warm for both.
TRUFFLO_FIRST_FRAME_STAMP=1 "$build/trufflo" --scene Menu --frames 1 --data-dir "$data" >/dev/null 2>&1 || true
for ((i = 0; i < runs; i++)); do
  game+=("$(TRUFFLO_FIRST_FRAME_STAMP=1 first_frame_ms "$build/trufflo" --scene Menu --frames 1 --data-dir "$data")")
  bare+=("$(first_frame_ms "$build/bench/bare_window" 1)")
done
g=$(printf '%s\n' "${game[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
awk -v g="$g" -v b="$b" 'BEGIN {printf "start-up: first menu frame %.1f ms, bare SDL window %.1f ms, ratio %.2f (target <= 2)\n", g/1000, b/1000, g/b}'
