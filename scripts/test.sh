#!/usr/bin/env bash
# Builds everything and runs every test: the native tests through ctest, then the Windows
# program's cross build and smoke run under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
"$root/scripts/with-keyring.sh" ctest --test-dir "${BRANTEL_BUILD_DIR:-$root/build}" --output-on-failure -j2
if [ -x "$root/scripts/windows-smoke.sh" ]; then
  "$root/scripts/windows-smoke.sh"
fi
