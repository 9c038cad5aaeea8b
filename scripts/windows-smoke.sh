#!/usr/bin/env bash
# Cross-builds the Windows host with a stub engine in place of the app library and proves it
# under Wine and Xvfb: the host rules' tests natively and under Wine, the smoke test's window
# checks at 96 and 120 DPI, its argument and resource checks, the exit codes the shell sees, and
# a screenshot of the program (build-windows-host/screenshot.png). Prints "N passed, M failed"
# and fails when anything failed.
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
stop() {
  local pid="$1"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$host_pid"
  stop "$wineserver_pid"
  stop "$xvfb_pid"
}
trap cleanup EXIT

summary() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Builds. Without them nothing else can run.
if ! "$root/scripts/build.sh" brantel_host_common_tests; then
  fail "native build of the host rules' tests"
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
begin_step() {
  "$wineserver" -f &
  wineserver_pid=$!
  for _ in $(seq 100); do
    [ -S "$server_socket" ] && return 0
    sleep 0.1
  done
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

begin_step
set_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 120
end_step
begin_step
smoke window --dpi=120 --origin=12,12 --size=1600x900 --minimum=1010x920
end_step

summary
