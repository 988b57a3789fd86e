#!/bin/sh
# Runs each libFuzzer target of tests/fuzz for SECONDS (default 15) on a corpus seeded from the
# shipped data. A crash, leak, hang (20 s on one input) or sanitizer report stops it and fails.
#   scripts/fuzz.sh [SECONDS [BUILD [TARGET...]]]
# BUILD (default build-asan) is configured with -DTRUFFLO_FUZZ=ON, as scripts/sanitize.sh does.
# Found inputs stay in BUILD/fuzz-corpus/TARGET; a failing one is saved as
# BUILD/fuzz-artifacts/TARGET-crash-... (run the target on that file to see it again).
set -eu
cd "$(dirname "$0")/.."
EACH=${1:-15}
BUILD=${2:-build-asan}
[ $# -ge 2 ] && shift 2 || shift $#
TARGETS=${*:-scene prefab clip controller replay buildlist settings store}

seeds() {
    case $1 in
    scene) find data/scenes -name '*.json' ;;
    prefab) find data/resources/Prefabs -name '*.json'; find data/resources -maxdepth 1 -name '*.json' ;;
    clip) find data/resources -name '*.anim.json' ;;
    controller) find data/resources -name '*.controller.json' ;;
    replay) find data/replays -name '*.json' ;;
    buildlist) echo data/build.json ;;
    settings) find data/settings -name '*.json' ;;
    store) find tests/fuzz/seeds/store -type f ;;
    *) echo "fuzz.sh: no target '$1'" >&2; exit 2 ;;
    esac
}

export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The targets' scratch files (a save synced on every write) are fastest in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p "$BUILD/fuzz-artifacts"
for target in $TARGETS; do
    corpus="$BUILD/fuzz-corpus/$target"
    mkdir -p "$corpus"
    for f in $(seeds "$target"); do
        cp "$f" "$corpus/seed-$(echo "$f" | tr / _)"
    done
    echo "fuzz.sh: $target for ${EACH}s"
    "$BUILD/tests/fuzz/fuzz_$target" -max_total_time="$EACH" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$BUILD/fuzz-artifacts/$target-" "$corpus" \
        2>"$BUILD/fuzz-artifacts/$target.log" ||
        { tail -n 60 "$BUILD/fuzz-artifacts/$target.log"; echo "fuzz.sh: $target FAILED"; exit 1; }
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec)" \
        "$BUILD/fuzz-artifacts/$target.log" | tr '\n' ' '
    echo
done
echo "fuzz.sh: every target ran clean"
