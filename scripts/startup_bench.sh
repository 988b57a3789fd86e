#!/usr/bin/env bash
# Start-up: the game's first menu frame in a window against a bare SDL window's first frame
# (bench/bare_window with the renderer the game's window uses, SDL's software one), all started
# alternately, RUNS times each. Each program prints the wall-clock time its first frame reached
# the window; the script takes it from the moment it started the program. Prints the medians,
# the spread and the ratio; also the bare window with an accelerated renderer (GL), the
# reference before the game's window drew in software. Further game executables (an older
# build) are started in the same rounds and printed with their own ratio.
# Usage: scripts/startup_bench.sh [BUILD_DIR] [RUNS] [OTHER_TRUFFLO...]   (default build-rel, 11)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-11}
shift $(($# > 2 ? 2 : $#))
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
# "median min max" of the numbers on stdin.
stats() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}'; }

games=("$build/trufflo" "$@")
declare -A times
bare=()
gpu=()
# One run of each before measuring: the sprite cache and the file cache are warm for all.
for g in "${games[@]}"; do
  TRUFFLO_FIRST_FRAME_STAMP=1 "$g" --scene Menu --frames 1 --data-dir "$data" >/dev/null 2>&1 || true
done
for ((i = 0; i < runs; i++)); do
  for k in "${!games[@]}"; do
    times[$k]+="$(TRUFFLO_FIRST_FRAME_STAMP=1 first_frame_ms "${games[$k]}" --scene Menu --frames 1 --data-dir "$data") "
  done
  bare+=("$(first_frame_ms "$build/bench/bare_window" 1 software)")
  gpu+=("$(first_frame_ms "$build/bench/bare_window" 1 gpu)")
done
read -r b bmin bmax < <(printf '%s\n' "${bare[@]}" | stats)
read -r gp gpmin gpmax < <(printf '%s\n' "${gpu[@]}" | stats)
for k in "${!games[@]}"; do
  read -r g gmin gmax < <(printf '%s\n' ${times[$k]} | stats)
  awk -v name="${games[$k]}" -v g="$g" -v gmin="$gmin" -v gmax="$gmax" -v b="$b" -v bmin="$bmin" \
    -v bmax="$bmax" -v gp="$gp" 'BEGIN {
      printf "start-up %s: first menu frame %.1f ms (%.1f-%.1f), bare SDL window %.1f ms (%.1f-%.1f), ratio %.2f (target <= 2); against the GL bare window %.1f ms: %.2f\n",
        name, g/1000, gmin/1000, gmax/1000, b/1000, bmin/1000, bmax/1000, g/b, gp/1000, g/gp }'
done
