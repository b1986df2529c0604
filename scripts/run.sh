#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program
# (for example --home DIR to keep everything under DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${PELVANE_BUILD_DIR:-build}/app/pelvane-hockey" "$@"
