#!/usr/bin/env bash
# Memory: peak resident size of a windowed level (120 frames) against a bare SDL window showing
# as many frames (bench/bare_window with the renderer the game's window uses, SDL's software
# one; the GL bare window, the reference before the game's window drew in software, is printed
# too). Further game executables (an older build) are measured in the same run. Each figure is
# the median of RUNS runs.
# Usage: scripts/memory_bench.sh [BUILD_DIR] [LEVEL] [RUNS] [OTHER_TRUFFLO...]
#        (default build-rel, 10, 3)
set -euo pipefail
build=${1:-build-rel}
level=${2:-10}
runs=${3:-3}
shift $(($# > 3 ? 3 : $#))
source "$(dirname "$0")/bench_common.sh"
peak_kb() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }
bench_games "$build" "$@"
declare -A peaks
bare=()
gpu=()
bench_warm --level "$level" --frames 2
for ((i = 0; i < runs; i++)); do
  for k in "${!games[@]}"; do
    peaks[$k]+="$(peak_kb "${games[$k]}" --level "$level" --frames 120 --data-dir "$data") "
  done
  bare+=("$(peak_kb "$build/bench/bare_window" 120 software)")
  gpu+=("$(peak_kb "$build/bench/bare_window" 120 gpu)")
done
b=$(printf '%s\n' "${bare[@]}" | median)
gp=$(printf '%s\n' "${gpu[@]}" | median)
for k in "${!games[@]}"; do
  g=$(printf '%s\n' ${peaks[$k]} | median)
  awk -v name="${games[$k]}" -v g="$g" -v b="$b" -v gp="$gp" -v l="$level" 'BEGIN {
    printf "memory %s: windowed level %d peak %.1f MB, bare SDL window drawing in software %.1f MB, ratio %.2f; against the bare window on SDL'\''s default (GL) renderer, the target'\''s reference, %.1f MB: %.2f (target <= 1.3)\n",
      name, l, g/1024, b/1024, g/b, gp/1024, g/gp }'
done
