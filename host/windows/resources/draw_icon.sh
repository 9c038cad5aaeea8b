#!/usr/bin/env bash
# Draws the program icon (app_icon.ico, resource 101): a "B" on the caption colour with a small
# clock, at every size Windows asks for. Run it again after changing the drawing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/convert -size 256x256 xc:none \
  -fill '#F7B15B' -draw 'roundrectangle 8,8 247,247 44,44' \
  -font /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf -pointsize 190 -fill '#1E2B45' \
  -gravity center -annotate -18-6 'B' -gravity none \
  -fill white -stroke '#1E2B45' -strokewidth 10 -draw 'circle 186,186 186,238' \
  -stroke '#1E2B45' -strokewidth 10 -draw 'line 186,186 186,152' -draw 'line 186,186 210,196' \
  "$work/icon.png"
/usr/bin/convert "$work/icon.png" -depth 8 -define icon:auto-resize=256,64,48,32,24,16 "$here/app_icon.ico"
