#!/usr/bin/env bash
# Runs two builds of a benchmark alternately on one core, so both meet the same machine load:
# scripts/bench_ab.sh OLD_BENCH NEW_BENCH RUNS [ARGS...]   (e.g. render_bench's "100 Sandbox")
# BENCH_CORE picks the core (default: the last one).
# Prints each run's lines tagged old/new; compare the medians and the spread over the runs.
set -euo pipefail
old=$1 new=$2 runs=$3
shift 3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$(dirname "$0")/.."
pin=()
command -v taskset >/dev/null && pin=(taskset -c "${BENCH_CORE:-$(( $(nproc) - 1 ))}")
for ((i = 1; i <= runs; ++i)); do
  for which in old new; do
    exe=$old; [ $which = new ] && exe=$new
    "${pin[@]}" "$exe" "$@" 2>/dev/null | grep '^  ' | grep -v '^  slowest' | sed "s/^/$which $i /"
  done
done
