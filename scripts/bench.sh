#!/usr/bin/env bash
# Runs every committed benchmark of docs/performance.md and prints its figures, each against its
# reference measured in the same run. Builds a Release tree first when there is none.
# Usage: scripts/bench.sh [BUILD_DIR]     (default build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ ! -x "$build/bench/level_bench" ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j6 --target trufflo level_bench render_bench bare_window
fi
# One core, so other work on the machine disturbs the figures less.
pin=()
command -v taskset >/dev/null && pin=(taskset -c "${BENCH_CORE:-$(( $(nproc) - 1 ))}")
echo "== level_bench (docs/performance.md rows 1-2)"
"${pin[@]}" "$build/bench/level_bench"
echo "== render_bench (row 3)"
"${pin[@]}" "$build/bench/render_bench"
echo "== start-up (row 4)"
scripts/startup_bench.sh "$build"
echo "== memory (row 5)"
scripts/memory_bench.sh "$build"
