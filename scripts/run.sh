#!/usr/bin/env bash
# Installs what is missing, builds the program optimised and without sanitizers into ./build-run
# (or $PELVANE_BUILD_DIR), and starts it. Arguments go to the program (for example --home DIR to
# keep everything under DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export PELVANE_BUILD_DIR="${PELVANE_BUILD_DIR:-build-run}"
scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DPELVANE_SANITIZE=OFF -DPELVANE_WERROR=OFF -DBUILD_TESTING=OFF
exec "$PELVANE_BUILD_DIR/app/pelvane-hockey" "$@"
