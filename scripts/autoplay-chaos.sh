#!/usr/bin/env bash
# Plays whole seasons through the autoplay window's "Play All Games" while the league's disk
# fails (the folder deleted, made read-only then writable again, the disk full) at moments drawn
# from a seeded generator, and checks after each that nothing crashed, every message named the
# games that were not kept, and the season's files agree. CI runs the same test small (four
# teams, two games a pair, three moments a fault); this runs it larger and longer.
#
#   scripts/autoplay-chaos.sh [SEED] [MOMENTS] [TEAMS] [GAMES-PER-PAIR]    defaults: 1 12 8 4
#
# Builds season_tests in the test build (./build, or $PELVANE_BUILD_DIR) first; JOBS sets the
# compile jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_BUILD_DIR:-build}"
export PELVANE_CHAOS_SEED="${1:-1}"
export PELVANE_CHAOS_MOMENTS="${2:-12}"
export PELVANE_CHAOS_TEAMS="${3:-8}"
export PELVANE_CHAOS_GAMES_PER_PAIR="${4:-4}"
cmake --build "$build" -j "${JOBS:-4}" --target season_tests
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=offscreen "$build/tests/season_tests" \
    --gtest_filter='AutoplayWindowFailureTest.ASeasonStruckAtRandomMomentsNeverCrashesAndEndsWhole'
