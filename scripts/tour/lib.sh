# The steps every part of the demo tour shares. Sourced by scripts/demo.sh inside Xvfb and the
# private keyring, before the parts (scripts/tour/NN-<feature>.sh, in the order of their
# numbers). The parts move by keys only (shortcuts, Tab, Enter, Esc, F1), never by a position on
# the screen, so that a moved control does not break the tour.
#
# From demo.sh: DEMO_PROGRAM, DEMO_API_HOST, DEMO_FOLDER, DEMO_SHOTS, DEMO_TENANT, DEMO_USER,
# DEMO_PASSWORD.

tour_window=""
tour_step=0
# How long the program takes to show the result of a key: page changes, tabs, dialogs.
tour_settle=0.8

# Starts the program and waits for its window.
tour_start() {
  "$DEMO_PROGRAM" --api-host="$DEMO_API_HOST" >"$DEMO_FOLDER/app.log" 2>&1 &
  tour_app=$!
  trap 'kill "$tour_app" 2>/dev/null || true' EXIT
  for _ in $(seq 1 150); do
    tour_window="$(xdotool search --onlyvisible --name '^Brantel Mobile' 2>/dev/null | head -n 1 || true)"
    [ -n "$tour_window" ] && break
    sleep 0.2
  done
  [ -n "$tour_window" ] || tour_fail "the program opened no window" "$(cat "$DEMO_FOLDER/app.log")"
  xdotool windowfocus --sync "$tour_window" || true
}

tour_fail() {
  echo "demo.sh: $1" >&2
  [ -z "${2:-}" ] || echo "$2" >&2
  exit 1
}

# Presses keys (xdotool names: Tab, Return, Escape, ctrl+2, F1, ...) and lets the program settle.
tour_key() {
  xdotool key --delay 120 "$@"
  sleep "$tour_settle"
}

# Replaces the focused field's text with the value, typed as a user types it; the value comes
# through a pipe, never on a command line.
tour_type() {
  xdotool key ctrl+a BackSpace
  printf '%s' "$1" | xdotool type --delay 20 --file -
}

# Saves what the window shows now as NN-<name>.png.
tour_shot() {
  tour_step=$((tour_step + 1))
  local file
  file="$(printf '%02d' "$tour_step")-$1.png"
  import -window "$tour_window" "$DEMO_SHOTS/$file"
  echo "  $file"
}

# A digest of what the window shows now, to tell whether a key changed anything.
tour_look() {
  import -window "$tour_window" rgba:- | md5sum | cut -d' ' -f1
}

tour_window_width() {
  xdotool getwindowgeometry "$tour_window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# Whether the page has the shell's settings button at the right end of the title bar: grey or
# white pixels of the icon on the saturated orange of the bar (also under a dialog's barrier).
# Only looks; the tour never clicks there.
tour_has_shell() {
  local width
  width="$(tour_window_width)"
  import -window "$tour_window" -crop "24x24+$((width - 40))+16" +repage png:- |
    convert png:- -colorspace HSL -channel G -separate +channel -threshold 25% -negate \
      -format '%[fx:mean>0.05]' info:
}

# Waits until a shell page is shown; false after the timeout (seconds).
tour_wait_for_shell() {
  local rounds=$(( ${1:-30} * 2 ))
  for _ in $(seq 1 "$rounds"); do
    [ "$(tour_has_shell)" = 1 ] && return 0
    sleep 0.5
  done
  return 1
}

# Shows each tab of the page in turn (Right on the tab bar, which has the focus when a page
# opens), with a shot each; the tab after the last changes nothing, which ends the walk.
tour_tabs() {
  local name="$1" before after
  tour_shot "$name-tab1"
  for tab in 2 3 4 5 6 7 8; do
    before="$(tour_look)"
    tour_key Right
    after="$(tour_look)"
    [ "$before" != "$after" ] || break
    tour_shot "$name-tab$tab"
  done
}

# Opens the drawer entry at a position (Ctrl+<position>): 1 is home, then the sections in the
# drawer's order for a user with every right (the demo's m.keller). False when nothing changed
# (the user has fewer entries), and the part skips its steps:
#
#     if tour_open_entry 4; then tour_tabs sales; fi
tour_open_entry() {
  local before after
  before="$(tour_look)"
  tour_key "ctrl+$1"
  sleep 1
  after="$(tour_look)"
  [ "$before" != "$after" ] && [ "$(tour_has_shell)" = 1 ]
}
