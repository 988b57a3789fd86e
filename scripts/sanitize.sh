#!/bin/sh
# The whole test suite under AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer, built with clang in build-asan/, then each fuzz target of
# tests/fuzz briefly (scripts/fuzz.sh). Any report fails the run. The normal build checks the
# warnings; this one does not repeat -Werror (clang warns on other things than gcc), even
# when CI exports CXXFLAGS=-Werror.
#   scripts/sanitize.sh        TRUFFLO_FUZZ_SECONDS=N sets the fuzzing time of each target
set -eu
cd "$(dirname "$0")/.."
BUILD=build-asan
JOBS=${TRUFFLO_JOBS:-$(nproc)}
CXXFLAGS= cmake -G Ninja -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DTRUFFLO_FUZZ=ON -DTRUFFLO_BENCH=OFF \
    -DTRUFFLO_WERROR=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Mesa's EGL/GL stack stays loaded for the tests: see scripts/lsan.supp.
MESA=""
for lib in /usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
    [ -e "$lib" ] && MESA="$MESA${MESA:+:}$lib"
done
# The prover's search over every level is the longest test by far and, under the sanitizers,
# takes most of a CI run; the normal build proves every level, this one searches a sample
# that meets every gadget and breakable once (the level tests still play every shipped replay).
PROVEN_SAMPLE="9 22 28 30 31 36 39 46 50 52 55 57 63 71"
LD_PRELOAD="$MESA${LD_PRELOAD:+:$LD_PRELOAD}" ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" \
    -E '^levels_proven$'
# shellcheck disable=SC2086 # the sample is a list of level numbers
LD_PRELOAD="$MESA${LD_PRELOAD:+:$LD_PRELOAD}" "$BUILD/tools/prover/trufflo_prover" --check \
    --jobs "$JOBS" --data data $PROVEN_SAMPLE
./scripts/fuzz.sh "${TRUFFLO_FUZZ_SECONDS:-15}" "$BUILD"
