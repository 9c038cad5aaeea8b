#!/usr/bin/env bash
# Builds the test binaries with widgets and runs every screenshot test (a test whose name
# contains "Screenshot"; it writes through tests/support/save_screen.h) with BRANTEL_SCREENS_DIR
# set to one folder, then prints that folder.
#
#   scripts/screens.sh [<folder>]      default: <build folder>/screens
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRANTEL_BUILD_DIR:-$root/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
folder="${1:-$build/screens}"
case "$folder" in /*) ;; *) folder="$PWD/$folder" ;; esac

"$root/scripts/build.sh" brantel_ui_kit_tests brantel_navigation_tests brantel_app_tests brantel_e2e_tests
rm -rf "$folder"
mkdir -p "$folder"
BRANTEL_SCREENS_DIR="$folder" "$root/scripts/with-keyring.sh" \
  ctest --test-dir "$build" -R Screenshot --output-on-failure
echo "screens: $folder"
