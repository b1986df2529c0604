#!/usr/bin/env bash
# Installs what is missing, builds the test build (scripts/build.sh: the one CI builds) and runs
# every test. Arguments go to the configure step. JOBS sets how many compile jobs and tests run
# at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
# Leaks inside system libraries the windows load are not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir "${PELVANE_BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
