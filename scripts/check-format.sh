#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (.clang-format at the root) makes of
# it; the differences are printed. Run `clang-format -i FILE` to mend a file.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatter" >/dev/null; then
    echo "check-format: $formatter not found" >&2
    exit 1
fi
files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(git ls-files -z '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
    echo "check-format: no files"
    exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$formatter" --dry-run -Werror; then
    echo "check-format: the files above are not formatted (clang-format -i FILE)" >&2
    exit 1
fi
echo "check-format: ok (${#files[@]} files)"
