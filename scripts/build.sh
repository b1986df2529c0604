#!/usr/bin/env bash
# Configures and builds into ./build (or $PELVANE_BUILD_DIR) the test build, the one CI builds:
# warnings as errors and the address and undefined-behaviour sanitizers (the Check type of the
# root CMakeLists). Arguments go to the configure step after these defaults, so they override
# them (scripts/run.sh builds its optimised program that way). JOBS sets how many compile jobs
# run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Check -DPELVANE_SANITIZE=ON -DPELVANE_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
