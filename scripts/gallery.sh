#!/usr/bin/env bash
# Builds the component gallery and saves a screenshot of every scene in German and English,
# rendered offscreen, into the folder given as argument (default: <build folder>/gallery), which
# it prints at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRANTEL_BUILD_DIR:-$root/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
out="${1:-$build/gallery}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

"$root/scripts/build.sh" brantel_gallery >/dev/null
rm -rf "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/gallery/brantel_gallery" --screenshots "$out"
echo "$out"
