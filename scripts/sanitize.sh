#!/usr/bin/env bash
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer (g++, -O1, leak
# checking on) in a folder of its own and runs all of them, the end-to-end and integration tests
# against planocloud-sim included. Exits non-zero on any sanitizer report (printed with the test
# it came from) or failing test. Not part of the test command: it builds everything a second time.
# Run it after changing a parser, a thread or an object's lifetime.
#
#   BRANTEL_SANITIZE_BUILD_DIR  build folder (default build-sanitize)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRANTEL_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
"$root/scripts/bootstrap.sh"

started=$SECONDS
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined" \
    -DCMAKE_C_FLAGS_SANITIZE="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined" \
    -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" >/dev/null
fi
cmake --build "$build"

# Every report ends the process that made it with a failure, so ctest names the test; the
# reports go to files, so that they are printed together at the end.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize/lsan.supp:print_suppressions=0"
# Undefined behaviour stays recoverable at compile time so that the suppressions apply; any other
# report still ends the process.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/sanitize/ubsan.supp:log_path=$reports/ubsan"
status=0
BRANTEL_KEYRING_HOME="$build/keyring-session" "$root/scripts/with-keyring.sh" \
  ctest --test-dir "$build" --output-on-failure -j2 || status=1

if compgen -G "$reports/*" >/dev/null; then
  for report in "$reports"/*; do
    echo "=== $(basename "$report")"
    cat "$report"
  done
  status=1
fi
echo "sanitize: $((SECONDS - started)) s, $([ "$status" -eq 0 ] && echo "no reports" || echo "FAILED")"
exit "$status"
