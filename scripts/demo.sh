#!/usr/bin/env bash
# Builds the program and starts it; without a display it runs under Xvfb and saves a screenshot.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" brantel_mobile
program="$root/build/host/linux/brantel_mobile"
if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != "--headless" ]; then
  exec "$program"
fi
shots="$root/build/demo-screenshots"
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  "$1" & app=$!
  sleep 3
  /usr/bin/import -window root "$2/start.png"
  kill $app' sh "$program" "$shots"
echo "screenshots: $shots"
