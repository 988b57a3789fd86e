#!/usr/bin/env bash
# Start-up: the game's first menu frame in a window against a bare SDL window's first frame
# (bench/bare_window with the renderer the game's window uses, SDL's software one), all started
# alternately, RUNS times each. Each program prints the wall-clock time its first frame reached
# the window; the script takes it from the moment it started the program. Prints the medians,
# the spread and the ratio; also the bare window with an accelerated renderer (GL), the
# reference before the game's window drew in software. Further game executables (an older
# build) are started in the same rounds and printed with their own ratio. The game's phases
# (its libraries loaded: main; audio opened; window made; menu scene loaded; first frame) are
# printed for the build's game, each as microseconds from the start (medians).
# Usage: scripts/startup_bench.sh [BUILD_DIR] [RUNS] [OTHER_TRUFFLO...]   (default build-rel, 11)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-11}
shift $(($# > 2 ? 2 : $#))
source "$(dirname "$0")/bench_common.sh"
phases_file=$data/phases

# Milliseconds (in us) from starting the command to its "first frame at N ns" line; the other
# "<phase> at N ns" lines go to $phases_file as "phase us".
first_frame_ms() {
  local t0 out line t1
  t0=$(now_ns)
  out=$("$@" 2>/dev/null || true)
  line=$(grep -m1 "^first frame at" <<<"$out" || true)
  [ -n "$line" ] || { echo "no first frame from: $*" >&2; exit 1; }
  grep " at [0-9]* ns$" <<<"$out" | awk -v t0="$t0" '{ print $1, int(($(NF-1) - t0) / 1000) }' >>"$phases_file"
  t1=${line#first frame at }
  t1=${t1% ns}
  echo $(( (t1 - t0) / 1000 ))
}

bench_games "$build" "$@"
declare -A times
bare=()
gpu=()
# One run of each before measuring: the sprite cache and the file cache are warm for all.
TRUFFLO_FIRST_FRAME_STAMP=1 bench_warm --scene Menu --frames 1
for ((i = 0; i < runs; i++)); do
  for k in "${!games[@]}"; do
    : >"$phases_file.$k"
    times[$k]+="$(phases_file=$phases_file.$k TRUFFLO_FIRST_FRAME_STAMP=1 first_frame_ms "${games[$k]}" --scene Menu --frames 1 --data-dir "$data") "
    [ "$k" != 0 ] || cat "$phases_file.0" >>"$phases_file"
  done
  bare+=("$(phases_file=/dev/null first_frame_ms "$build/bench/bare_window" 1 software)")
  gpu+=("$(phases_file=/dev/null first_frame_ms "$build/bench/bare_window" 1 gpu)")
done
read -r b bmin bmax < <(printf '%s\n' "${bare[@]}" | stats)
read -r gp gpmin gpmax < <(printf '%s\n' "${gpu[@]}" | stats)
for k in "${!games[@]}"; do
  read -r g gmin gmax < <(printf '%s\n' ${times[$k]} | stats)
  awk -v name="${games[$k]}" -v g="$g" -v gmin="$gmin" -v gmax="$gmax" -v b="$b" -v bmin="$bmin" \
    -v bmax="$bmax" -v gp="$gp" 'BEGIN {
      printf "start-up %s: first menu frame %.1f ms (%.1f-%.1f), bare SDL window drawing in software %.1f ms (%.1f-%.1f), ratio %.2f; against the bare window on SDL'\''s default (GL) renderer, the target'\''s reference, %.1f ms: %.2f (target <= 2)\n",
        name, g/1000, gmin/1000, gmax/1000, b/1000, bmin/1000, bmax/1000, g/b, gp/1000, g/gp }'
done
if [ -s "$phases_file" ]; then
  printf 'phases of %s (ms from the start, medians):' "${games[0]}"
  for p in main audio window scene first; do
    m=$(awk -v p="$p" '$1 == p { print $2 }' "$phases_file" | median)
    [ -z "$m" ] || awk -v p="$p" -v m="$m" 'BEGIN { printf " %s %.1f", p, m / 1000 }'
  done
  echo
fi
