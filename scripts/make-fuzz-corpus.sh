#!/usr/bin/env bash
# Writes the fuzz targets' seed corpus (fuzz/corpus/<target>/) anew from what the program itself
# writes: the sample league with two games played, the records a first start writes, files
# exported from the league, a commit's journal and a network game's frames (the same seeds on every
# run but the journal's, whose temporary file names are drawn anew). Builds the writer in
# the test build first (build/, or PELVANE_BUILD_DIR). Commit the result in a commit of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_BUILD_DIR:-build}"
cmake --build "$build" -j "${JOBS:-4}" --target make_fuzz_corpus
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
rm -rf fuzz/corpus
"$build/tests/make_fuzz_corpus" fuzz/corpus
du -sh fuzz/corpus
