#!/usr/bin/env bash
# Configures and builds into ./build (or $PELVANE_BUILD_DIR). JOBS sets how many compile jobs run
# at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${PELVANE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
