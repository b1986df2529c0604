#!/usr/bin/env bash
# Builds the thread-sanitizer build (./build-tsan, or $PELVANE_TSAN_BUILD_DIR: optimised with
# debug lines, -DPELVANE_TSAN=ON) and runs the suites of the programs that test code running on
# several threads: a day's games played side by side and the league posted from them
# (season_tests), the store's commits written on a thread of their own (platform_tests). A report
# of the sanitizer fails its suite. CI leaves it out: the suites run five to ten times slower here.
#
#   scripts/tsan.sh [--bench] [TEST-PROGRAM...]     e.g. scripts/tsan.sh team_tests
#
# Programs named replace the default ones. --bench also plays a short season on eight threads
# (bench_season), which posts the side-by-side games through one store as a run does. JOBS sets
# how many compile jobs and suites run at once (default 6). TSAN_OPTIONS given add to the ones
# set here.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_TSAN_BUILD_DIR:-build-tsan}"
jobs="${JOBS:-6}"
bench=0
if [ "${1:-}" = --bench ]; then
    bench=1
    shift
fi
programs=("$@")
if ((${#programs[@]} == 0)); then programs=(season_tests platform_tests); fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVANE_TSAN=ON -DPELVANE_SANITIZE=OFF \
    -DPELVANE_WERROR=ON >/dev/null
targets=("${programs[@]}")
if ((bench)); then targets+=(bench_season); fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Only the suites of the programs asked for: building one test program of windows builds the one
# whose precompiled header it shares, and that one's sounds and speech run in system libraries
# the sanitizer cannot see into (PulseAudio's locks read as races there).
suites=()
for p in "${programs[@]}"; do
    list="$build/tests/${p}_suites.cmake"
    [ -f "$list" ] || { echo "no suites written for $p ($list)" >&2; exit 1; }
    while IFS= read -r s; do suites+=("$s"); done < <(sed -n 's/^add_test(\[==\[\([^]]*\)\]==\].*/\1/p' "$list")
done
regex="^($(IFS='|'; echo "${suites[*]}"))\$"

# The sanitizer of GCC 12 finds its shadow memory only where a kernel with at most 28 bits of mmap
# randomisation puts a program; with more (vm.mmap_rnd_bits, 32 on some kernels) every start dies
# with "FATAL: ThreadSanitizer: unexpected memory mapping". Such a machine runs the suites
# without address randomisation, for this run only; its own setting stays as it is.
run=()
bits="$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 28)"
if ((bits > 28)); then
    echo "vm.mmap_rnd_bits is $bits: the suites run under setarch -R"
    run=(setarch "$(uname -m)" -R)
fi

# exitcode: a suite with a report fails though its tests pass. history_size: the earlier access
# of a race is found further back (the commit thread's writes lie far behind its reads).
export TSAN_OPTIONS="exitcode=66 history_size=4 second_deadlock_stack=1${TSAN_OPTIONS:+ $TSAN_OPTIONS}"
# The longest suite (a posting failed at each of its writes in turn) takes minutes here.
"${run[@]}" ctest --test-dir "$build" -R "$regex" -j "$jobs" --timeout 1800 --output-on-failure
if ((bench)); then "${run[@]}" "$build/bench/bench_season" --games=240 --threads=8; fi
