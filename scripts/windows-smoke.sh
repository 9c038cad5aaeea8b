#!/usr/bin/env bash
# Cross-builds the Windows host with a stub engine in place of the app library and proves it
# under Wine and Xvfb: the host rules' tests natively and under Wine, the smoke test's window
# checks at 96 and 120 DPI, its argument and resource checks, the exit codes the shell sees, and
# a screenshot of the program (build-windows-host/screenshot.png). Then the real program
# (scripts/windows-build.sh): the zip unpacked into a folder of its own runs against
# planocloud-sim, logs in through the form with the credentials kept, is restarted and comes
# back to the home page from the Credential Manager alone (screenshots in build-windows-host/);
# the installer installs and uninstalls. Prints "N passed, M failed" and fails when anything
# failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/bootstrap.sh"

absolute() { case "$1" in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
native_build="$(absolute "${BRANTEL_BUILD_DIR:-build}")"
build="$(absolute "${BRANTEL_WINDOWS_HOST_BUILD_DIR:-build-windows-host}")"
program="$build/program"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX="$build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

passed=0
failed=0
pass() { echo "PASS $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }
check() {
  local name="$1"
  shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}

xvfb_pid=""
wineserver_pid=""
host_pid=""
sim_pid=""
stop() {
  local pid="$1"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$host_pid"
  stop "$sim_pid"
  stop "$wineserver_pid"
  stop "$xvfb_pid"
}
trap cleanup EXIT

summary() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Builds. Without them nothing else can run.
if ! "$root/scripts/build.sh" brantel_host_common_tests planocloud-sim; then
  fail "native build of the host rules' tests and the test server"
  summary
  exit 1
fi
windows_build="$(absolute "${BRANTEL_WINDOWS_BUILD_DIR:-build-windows}")"
if ! BRANTEL_WINDOWS_BUILD_DIR="$windows_build" "$root/scripts/windows-build.sh"; then
  fail "cross build and packages of the Windows program"
  summary
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root/host/windows" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/host/windows/toolchain-mingw64.cmake" >/dev/null
fi
if ! cmake --build "$build"; then
  fail "cross build of the Windows host, the stub engine and the tests"
  summary
  exit 1
fi

check "host rules' tests (native)" "$native_build/tests/brantel_host_common_tests" --gtest_brief=1

# Wine runs inside a server of its own per step, so that every step starts from the registry
# the previous one left and the server's PID is known. The virtual desktop and the DPI are read
# when the first program of a step starts, so they are set in a step of their own.
mkdir -p "$WINEPREFIX"
server_socket="/tmp/.wine-$(id -u)/$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))/socket"
# Every step starts with the window's first place and size, which the window checks and the
# screenshots' pixel positions expect, not with the placement an earlier step remembered.
begin_step() {
  "$wineserver" -f &
  wineserver_pid=$!
  for _ in $(seq 100); do
    [ -S "$server_socket" ] && break
    sleep 0.1
  done
  wine_run reg delete 'HKCU\Software\Halvorn IT-Solutions\Brantel Mobile Vavuvizud' /v WindowPlacement /f \
    >/dev/null 2>&1 || true
}
end_step() {
  timeout 60 "$wineserver" -w || true
  stop "$wineserver_pid"
  wineserver_pid=""
}
wine_run() { timeout 120 "$wine" "$@"; }
set_registry() { wine_run reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null; }

begin_step
wine_run wineboot -i >/dev/null 2>&1 || true
set_registry 'HKCU\Software\Wine\Explorer' Desktop REG_SZ Default
set_registry 'HKCU\Software\Wine\Explorer\Desktops' Default REG_SZ 1920x1200
set_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 96
end_step

display_file="$build/xvfb.display"
: >"$display_file"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$display_file")"

# Runs the smoke test and counts its PASS and FAIL lines.
smoke() {
  local status=0 output pass_lines fail_lines
  output="$(wine_run "$program/brantel_host_smoke.exe" "$@" 2>&1 | tr -d '\r')" || status=$?
  printf '%s\n' "$output"
  pass_lines="$(grep -c '^PASS ' <<<"$output" || true)"
  fail_lines="$(grep -c '^FAIL ' <<<"$output" || true)"
  passed=$((passed + pass_lines))
  failed=$((failed + fail_lines))
  if [ "$status" -ne 0 ] && [ "$fail_lines" -eq 0 ]; then
    fail "smoke test $1 ended with exit code $status"
  elif [ "$pass_lines" -eq 0 ] && [ "$fail_lines" -eq 0 ]; then
    fail "smoke test $1 ran no checks"
  fi
}

exit_code_on_engine_failure() {
  local status=0 errors
  errors="$(BRANTEL_STUB_FAIL=1 wine_run "$program/brantel_mobile.exe" 2>&1 >/dev/null)" || status=$?
  [ "$status" -eq 1 ] && grep -q "Failed to create view controller." <<<"$errors"
}
exit_code_on_close() {
  BRANTEL_STUB_CLOSE_AFTER_FIRST_FRAME=1 wine_run "$program/brantel_mobile.exe"
}

# The program as the user sees it, closed the way a user closes it.
screenshot() {
  local log="$build/screenshot-run.log" status=0
  rm -f "$log" "$build/screenshot.png"
  BRANTEL_STUB_LOG="Z:$log" wine_run "$program/brantel_mobile.exe" --demo &
  host_pid=$!
  for _ in $(seq 150); do
    grep -q '^first-frame' "$log" 2>/dev/null && break
    sleep 0.2
  done
  sleep 1
  /usr/bin/import -display "$DISPLAY" -window root "$build/screenshot.png"
  wine_run taskkill /im brantel_mobile.exe >/dev/null 2>&1 || true
  wait "$host_pid" || status=$?
  host_pid=""
  [ "$status" -eq 0 ]
}
view_in_screenshot() {
  local pixel
  pixel="$(/usr/bin/convert "$build/screenshot.png" -format '%[pixel:p{400,300}]' info: 2>/dev/null)"
  [ "$pixel" = "srgb(30,43,69)" ]
}

begin_step
check "host rules' tests (Wine)" wine_run "$build/brantel_host_common_tests.exe" --gtest_brief=1
smoke window --dpi=96 --origin=10,10 --size=1280x720 --minimum=808x736
smoke arguments
smoke resources
check "the shell sees exit code 1 and the reason when the engine fails" exit_code_on_engine_failure
check "the shell sees exit code 0 when the window closes" exit_code_on_close
check "the program closed like a user closes it ends with exit code 0" screenshot
check "the screenshot shows the engine's view in the window" view_in_screenshot
end_step

# The real program, from the zip unpacked into a folder of its own (a space in its path, no
# trace of the build), against planocloud-sim on loopback. Under Wine, Qt draws text only with
# the DirectWrite font engine; Wine hands WINEQT_QPA_PLATFORM to the program as QT_QPA_PLATFORM.
package="$windows_build/package"
unpacked="$build/unpacked program"
rm -rf "$unpacked"
mkdir -p "$unpacked"
unzip -q "$package"/*-windows-x64.zip -d "$unpacked"
app="$unpacked/Brantel Mobile Vavuvizud/brantel_mobile.exe"

sim_out="$build/planocloud-sim.out"
sim_log="$build/planocloud-sim.log"
"$native_build/tools/planocloud-sim/planocloud-sim" --port 0 --seed --verbose >"$sim_out" 2>"$sim_log" &
sim_pid=$!
api_host=""
for _ in $(seq 100); do
  api_host="$(sed -n 's/^api-host: //p' "$sim_out")"
  [ -n "$api_host" ] && break
  sleep 0.1
done

app_status=""
start_app() {
  WINEQT_QPA_PLATFORM=windows:fontengine=directwrite \
    timeout 300 "$wine" "$app" "--api-host=$api_host" >>"$build/app-run.log" 2>&1 &
  host_pid=$!
}
# Closed the way a user closes it; the exit code is kept for a check of its own.
close_app() {
  app_status=0
  wine_run taskkill /im brantel_mobile.exe >/dev/null 2>&1 || true
  wait "$host_pid" || app_status=$?
  host_pid=""
}
closed_with_exit_code_0() { [ "$app_status" = 0 ]; }

# The app's title bar (the theme's orange) inside the window, which Windows shows only after
# the app's first frame.
title_bar_shown() {
  local pixel
  /usr/bin/import -display "$DISPLAY" -window root "$build/app-probe.png" 2>/dev/null || return 1
  pixel="$(/usr/bin/convert "$build/app-probe.png" -format '%[pixel:p{640,60}]' info: 2>/dev/null)"
  [ "$pixel" = "srgb(247,177,91)" ]
}
wait_for() {
  local seconds="$1"
  shift
  for _ in $(seq $((seconds * 2))); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}
# Requests the server answered since the program started.
sim_lines_since_start=0
mark_sim_log() { sim_lines_since_start="$(wc -l <"$sim_log")"; }
answered() { tail -n +"$((sim_lines_since_start + 1))" "$sim_log" | grep -q "^$1 demo 200$"; }
not_asked() { ! tail -n +"$((sim_lines_since_start + 1))" "$sim_log" | grep -q "^$1 "; }

# Keyboard input reaches the Wine desktop through the pointer, away from the program's window.
log_in_through_the_form() {
  xdotool mousemove 1900 1190
  xdotool type --delay 80 demo
  xdotool key Tab
  xdotool type --delay 80 m.keller
  xdotool key Tab
  xdotool type --delay 80 'Keller-2024!'
  xdotool key Tab Tab space
  sleep 0.5
  xdotool key Return
}
home_page_reached() { answered LOGIN && answered GET_ZRWKP_CONFIGDATA; }
# Wine keeps the Credential Manager's entries in its registry, one key per target name.
kept_in_credential_manager() {
  local target='HKCU\Software\Wine\Credential Manager\Generic: Brantel Mobile Vavuvizud'
  wine_run reg query "$target/login.token" >/dev/null 2>&1 &&
    wine_run reg query "$target/login.password" >/dev/null 2>&1
}
home_page_reached_without_login() { answered PING && answered LOGINDATA && not_asked LOGIN; }

# After the first login the app recommends an app lock: "Set up PIN now" (one Tab from the
# focused "OK"), then the PIN twice.
app_lock_pin=2468
lock_background="srgb(251,251,251)"
# Where the biometric button would stand (the 1280x720 window at 10,10): the column's width,
# just below "Unlock", which would move up by half the button's height.
below_unlock_button="322x34+489+514"
set_up_app_lock_pin() {
  xdotool mousemove 1900 1190
  xdotool key Tab space
  sleep 2
  xdotool type --delay 80 "$app_lock_pin"
  sleep 0.5
  /usr/bin/import -display "$DISPLAY" -window root "$build/app-pin-setup.png"
  xdotool key Return
  sleep 2
  xdotool type --delay 80 "$app_lock_pin"
  xdotool key Return
}
pin_kept_in_credential_manager() {
  wine_run reg query 'HKCU\Software\Wine\Credential Manager\Generic: Brantel Mobile Vavuvizud/applock.pin' >/dev/null 2>&1
}
# The lock screen covers the whole window, title bar included, with the page background; its
# only controls are the PIN field and "Unlock": Wine has no Windows Hello, so the biometric
# button below "Unlock" stays hidden and the column keeps its centre.
lock_screen_shown() {
  local pixel
  /usr/bin/import -display "$DISPLAY" -window root "$build/app-locked.png" 2>/dev/null || return 1
  pixel="$(/usr/bin/convert "$build/app-locked.png" -format '%[pixel:p{640,60}]' info: 2>/dev/null)"
  [ "$pixel" = "$lock_background" ]
}
no_biometric_button() {
  local colours
  colours="$(/usr/bin/convert "$build/app-locked.png" -crop "$below_unlock_button" +repage -unique-colors \
    -format '%k %[pixel:p{0,0}]' info: 2>/dev/null)"
  [ "$colours" = "1 $lock_background" ]
}
# A second start while the program runs: it hands over and ends with 0, saying on standard
# error that its options are ignored, and the running window comes in front of a maximised
# Notepad that covered it.
second_start_status=""
second_start() {
  second_start_status=0
  WINEQT_QPA_PLATFORM=windows:fontengine=directwrite \
    timeout 60 "$wine" "$app" "--api-host=$api_host" >"$build/app-second-start.log" 2>&1 || second_start_status=$?
}
second_start_ended_with_0() {
  [ "$second_start_status" = 0 ] && grep -q "already running" "$build/app-second-start.log"
}
cover_with_notepad() {
  wine_run start /max notepad >/dev/null 2>&1 || true
  wait_for 20 title_bar_hidden
}
title_bar_hidden() { ! title_bar_shown; }
close_notepad() { wine_run taskkill /im notepad.exe >/dev/null 2>&1 || true; }

# Typed without a click into the field: the session restored behind the lock screen must not
# take the keyboard from it.
unlock_with_pin() {
  xdotool mousemove 1900 1190
  xdotool type --delay 80 "$app_lock_pin"
  sleep 0.5
  /usr/bin/import -display "$DISPLAY" -window root "$build/app-pin-typed.png"
  xdotool key Return
}

placement_remembered() {
  wine_run reg query 'HKCU\Software\Halvorn IT-Solutions\Brantel Mobile Vavuvizud' /v WindowPlacement \
    >/dev/null 2>&1
}

begin_step
# A fresh user: no app data and no kept credentials from an earlier run in this prefix.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/"Halvorn IT-Solutions"
wine_run reg delete 'HKCU\Software\Wine\Credential Manager' /f >/dev/null 2>&1 || true
rm -f "$build/app-run.log" "$build/app-login.png" "$build/app-home.png" "$build/app-restarted.png"
mark_sim_log
start_app
check "the real program shows its first page" wait_for 90 title_bar_shown
sleep 2
/usr/bin/import -display "$DISPLAY" -window root "$build/app-login.png"
log_in_through_the_form
check "the login through the form reaches the home page" wait_for 60 home_page_reached
sleep 3
/usr/bin/import -display "$DISPLAY" -window root "$build/app-home.png"
set_up_app_lock_pin
check "the PIN set up after the recommendation is kept in the Credential Manager" \
  wait_for 20 pin_kept_in_credential_manager
close_app
check "the real program closed by the user ends with exit code 0" closed_with_exit_code_0
check "the token and the kept password are in the Credential Manager" kept_in_credential_manager
check "the closed window remembered its placement for the user" placement_remembered
end_step

begin_step
mark_sim_log
start_app
check "restarted with a PIN, the program shows the lock screen" wait_for 90 lock_screen_shown
sleep 3
check "without Windows Hello the lock screen offers no biometric button" no_biometric_button
unlock_with_pin
check "the PIN unlocks the program" wait_for 30 title_bar_shown
check "restarted, it reaches the home page with the kept session, without the login form" \
  wait_for 60 home_page_reached_without_login
sleep 3
/usr/bin/import -display "$DISPLAY" -window root "$build/app-restarted.png"
if cover_with_notepad; then
  second_start
  check "a second start hands over to the running program and ends with exit code 0" second_start_ended_with_0
  check "after a second start the running program's window is in front" wait_for 20 title_bar_shown
  close_notepad
else
  fail "a maximised Notepad covers the program's window"
fi
close_app
check "the restarted program closed by the user ends with exit code 0" closed_with_exit_code_0
end_step
stop "$sim_pid"
sim_pid=""

# The installer: per user, silent, then the uninstaller removes what it wrote.
installed_folder() { echo "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/"Brantel Mobile Vavuvizud"; }
start_menu_entry() {
  echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/"Brantel Mobile Vavuvizud.lnk"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BrantelMobileVavuvizud'
installed() {
  local folder
  folder="$(installed_folder)"
  [ -f "$folder/brantel_mobile.exe" ] && [ -f "$folder/data/app.so" ] && [ -f "$folder/uninstall.exe" ] &&
    [ -f "$(start_menu_entry)" ] && wine_run reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1
}
uninstalled() {
  [ ! -e "$(installed_folder)" ] && [ ! -e "$(start_menu_entry)" ] &&
    ! wine_run reg query "$uninstall_key" >/dev/null 2>&1
}

begin_step
wine_run "$package"/*-windows-x64-installer.exe /S || true
end_step
begin_step
check "the installer installs for the user: program, Start-menu entry, uninstall entry" installed
# The uninstaller runs on from a copy of itself; the end of the step waits for it.
wine_run "$(installed_folder)/uninstall.exe" /S || true
end_step
begin_step
check "the uninstaller removes the program, its Start-menu entry and its uninstall entry" uninstalled
end_step

begin_step
set_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 120
end_step
begin_step
smoke window --dpi=120 --origin=12,12 --size=1600x900 --minimum=1010x920
end_step

summary
