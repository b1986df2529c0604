#!/usr/bin/env bash
# Installs what is missing, builds the test build (scripts/build.sh: the one CI builds) and runs
# every test. Arguments go to the configure step. JOBS sets how many compile jobs and tests run
# at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
# What the build cost (user and system processor time of its commands), so that a run can tell
# compiling from testing.
report="$(mktemp)"
times >"$report"  # in this shell: a command substitution's subshell would count only itself
echo "build processor time (user, system): $(tail -n 1 "$report")"
rm -f "$report"
# Leaks inside system libraries the windows load are not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir "${PELVANE_BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
