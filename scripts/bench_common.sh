# Shared by the start-up and memory benchmarks (sourced, not run): the headless-friendly SDL
# drivers, a save folder of their own, the list of game executables to compare, and medians.
# Usage in a script: source "$(dirname "$0")/bench_common.sh"; bench_games BUILD OTHER...
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# games: the build's game, then every further executable given (an older build).
bench_games() {
  local build=$1
  shift
  games=("$build/trufflo" "$@")
}
# Runs each game once with "$@" (warm file and sprite caches for all).
bench_warm() {
  local g
  for g in "${games[@]}"; do
    "$g" "$@" --data-dir "$data" >/dev/null 2>&1 || true
  done
}
now_ns() { local t=$EPOCHREALTIME; echo $((${t/./} * 1000)); }
# "median min max" of the numbers on stdin.
stats() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}'; }
median() { stats | cut -d' ' -f1; }
