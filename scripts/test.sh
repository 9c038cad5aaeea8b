#!/usr/bin/env bash
# Builds everything and runs every test: the include and translation checks, the native tests
# through ctest, then the Windows program's cross build and smoke run under Wine. Ends with the
# time of each stage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRANTEL_BUILD_DIR:-$root/build}"

stages=()
started=$SECONDS
report() {
  local status=$?
  for line in "${stages[@]}"; do echo "$line"; done
  echo "total: $((SECONDS - started)) s"
  return $status
}
trap report EXIT

stage() {
  local name="$1" begin=$SECONDS
  shift
  "$@"
  stages+=("$name: $((SECONDS - begin)) s")
}

stage bootstrap "$root/scripts/bootstrap.sh"
stage "layer check" python3 "$root/scripts/check_layers.py"
stage "translation check" "$root/scripts/translations.sh" check
stage "native build" "$root/scripts/build.sh"
stage tests "$root/scripts/with-keyring.sh" ctest --test-dir "$build" --output-on-failure -j2
stage "Windows build" "$root/scripts/windows-build.sh"
stage "Wine run" "$root/scripts/windows-smoke.sh"
