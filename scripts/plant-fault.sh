#!/usr/bin/env bash
# Plants one fault, builds one test program, runs its tests and puts the file back.
# Prints CAUGHT (a test failed), SURVIVED (every test passed), NO-CHANGE (the edit matched
# nothing), BUILD-FAILED (the planted change does not compile, so it proves nothing) or
# BASELINE-FAILED (the tests fail with nothing planted, so a failure would prove nothing).
#
#   scripts/plant-fault.sh FILE SED-EXPRESSION TEST-TARGET [CTEST-REGEX]
#   scripts/plant-fault.sh engine/clock/GameClock.cpp 's/< 0\.3/<= 0.3/' engine_tests 'GameClock'
#
# Several faults in one go: a file of lines "FILE<TAB>SED-EXPRESSION<TAB>TARGET<TAB>REGEX"
# given with -f; each line is planted and reverted in turn, and a summary is printed.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${PELVANE_BUILD_DIR:-build}"
jobs="${JOBS:-3}"
# The window tests fail on fontconfig's leaks without these suppressions, planted fault or not.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
declare -A baseline=()

run_tests() {
  # The placeholders of test programs not built are no verdict on the fault.
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -R "$1" -E '_NOT_BUILT' -j "$jobs" \
    --timeout 300 >/dev/null 2>&1
}

plant() {
  local file="$1" expr="$2" target="$3" regex="${4:-.}"
  local key="$target $regex"
  if [ -z "${baseline[$key]:-}" ]; then
    if cmake --build "$build" -j "$jobs" --target "$target" >/dev/null 2>&1 && run_tests "$regex"; then
      baseline[$key]=ok
    else
      baseline[$key]=failed
    fi
  fi
  if [ "${baseline[$key]}" = failed ]; then
    printf '%s\t%s\t%s\n' "BASELINE-FAILED" "$file" "$expr"
    return
  fi
  local backup
  backup="$(mktemp)"
  cp -p "$file" "$backup"
  trap 'cp "$backup" "$file"; rm -f "$backup"; exit 130' INT TERM
  sed -i -e "$expr" "$file"
  local verdict
  if cmp -s "$file" "$backup"; then
    verdict="NO-CHANGE"
  elif ! cmake --build "$build" -j "$jobs" --target "$target" >/dev/null 2>&1; then
    verdict="BUILD-FAILED"
  elif run_tests "$regex"; then
    verdict="SURVIVED"
  else
    verdict="CAUGHT"
  fi
  cp "$backup" "$file"
  rm -f "$backup"
  trap - INT TERM
  printf '%s\t%s\t%s\n' "$verdict" "$file" "$expr"
}

if [ "${1:-}" = "-f" ]; then
  list="$2"
  caught=0
  total=0
  targets=()
  while IFS=$'\t' read -r file expr target regex; do
    [ -z "$file" ] && continue
    case "$file" in \#*) continue ;; esac
    targets+=("$target")
    line="$(plant "$file" "$expr" "$target" "$regex")"
    echo "$line"
    case "$line" in
      CAUGHT*) caught=$((caught + 1)); total=$((total + 1)) ;;
      SURVIVED*) total=$((total + 1)) ;;
    esac
  done <"$list"
  # Reverted files carry a new time, so this rebuilds from the real sources.
  if [ ${#targets[@]} -gt 0 ]; then
    mapfile -t targets < <(printf '%s\n' "${targets[@]}" | sort -u)
    cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null 2>&1 || true
  fi
  echo "caught $caught of $total planted faults that compiled"
else
  [ $# -ge 3 ] || {
    sed -n '2,11p' "$0"
    exit 2
  }
  plant "$@"
  # The test program is left built from the real sources, so a later run tests them.
  cmake --build "$build" -j "$jobs" --target "$3" >/dev/null 2>&1 || true
fi
