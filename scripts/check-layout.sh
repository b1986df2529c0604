#!/usr/bin/env bash
# Guards the layout of shared/DESIGN.md: a folder includes only its own headers and those of the
# folders it may depend on, and logic (anything outside a ui/ or platform/qt/ folder, app/ and the
# test programs) includes no Qt header and no window header. Prints each offending include and
# fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders each folder may include from, besides itself (the "may depend on" column, followed
# through: a folder may use whatever the folders below it use).
declare -A allowed=(
    [platform]=""
    [core]="platform"
    [engine]="core platform"
    [season]="engine core platform"
    [reports]="season engine core platform"
    [team]="season engine core platform"
    [settings]="core platform"
    [history]="core platform"
    [tools]="platform core engine season reports team settings history"
    [gamescreen]="season engine core platform"
    [shell]="platform core engine season reports team settings history tools gamescreen"
    [app]="shell platform core engine season reports team settings history tools gamescreen"
)

# Project folders an include can name; anything else (<vector>, <gtest/...>) is outside the rule.
is_project_folder() { [[ -n "${allowed[$1]+set}" ]]; }

# Logic is every file outside a ui/ folder, platform/qt/ and app/.
is_logic_file() {
    case "$1" in
        app/* | platform/qt/* | */ui/* | ui/*) return 1 ;;
    esac
    return 0
}

failures=0
report() {
    echo "$1:$2: $3" >&2
    failures=$((failures + 1))
}

while IFS= read -r file; do
    folder="${file%%/*}"
    is_project_folder "$folder" || continue  # tests, benchmarks and fuzz targets may use anything
    logic=0
    is_logic_file "$file" && logic=1
    while IFS=: read -r line text; do
        if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]]; then
            header="${BASH_REMATCH[1]}"
        else
            continue
        fi
        # Project headers are named by their path from the root, so that the rules below see
        # which folder each comes from (what Qt's moc generates is the exception).
        if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\" ]] && ! is_project_folder "${header%%/*}" &&
            [[ "$header" != *.moc && "$header" != moc_* ]]; then
            report "$file" "$line" "include \"$header\" by its path from the project root"
            continue
        fi
        if ((logic)); then
            if [[ "$header" =~ ^Q[A-Za-z0-9_]*(/|$) ]]; then
                report "$file" "$line" "logic includes Qt header <$header>"
                continue
            fi
            if [[ "$header" == platform/qt/* || "$header" == */ui/* ]]; then
                report "$file" "$line" "logic includes window header \"$header\""
                continue
            fi
        fi
        target="${header%%/*}"
        [[ "$header" == */* ]] || continue
        is_project_folder "$target" || continue
        [[ "$target" == "$folder" ]] && continue
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            report "$file" "$line" "$folder/ may not include \"$header\" (a folder above it in the layout)"
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files '*.h' '*.cpp' '*.hpp' '*.cc')

if ((failures)); then
    echo "check-layout: $failures include(s) break the layout" >&2
    exit 1
fi
echo "check-layout: ok"
