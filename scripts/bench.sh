#!/usr/bin/env bash
# Builds and runs every benchmark; prints one figure per line: "name: value unit".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRANTEL_BUILD_DIR:-$root/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
"$root/scripts/build.sh" benchmarks >/dev/null
while read -r benchmark; do
  [ -n "$benchmark" ] || continue
  QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin "$(find "$build/bench" -maxdepth 1 -name "$benchmark" -type f)"
done < "$build/benchmarks.txt"
for script in "$root"/bench/*.sh; do
  [ -e "$script" ] || continue
  bash "$script" "$build"
done
