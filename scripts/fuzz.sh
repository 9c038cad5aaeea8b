#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in build-fuzz/ and runs each for a
# bounded time, its corpus in fuzz/corpus/<target>/ seeded from the codec's test messages.
# Prints one line per target: "<target>: <N> executions, <M> crashes". Exits 1 when any crashed;
# the crashing inputs are kept in build-fuzz/artifacts/<target>/.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"
seeds="$root/tests/infrastructure/utils/messages"

"$root/scripts/bootstrap.sh"
# Every library is instrumented (coverage for the fuzzer, address and undefined-behaviour
# checks); the fuzz targets add the libFuzzer main. clang 14 cannot emit the function-type check
# for coroutines ("Cannot represent a difference across sections"), so that one check is off.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined" \
  -DBRANTEL_BUILD_FUZZ=ON -DBRANTEL_BUILD_TESTS=OFF -DBRANTEL_BUILD_BENCH=OFF -DBRANTEL_BUILD_SIM=OFF >/dev/null
if ! cmake --build "$build" --target fuzz_targets >"$build/build.log" 2>&1; then
  tail -n 30 "$build/build.log" >&2
  exit 2
fi

export QT_QPA_PLATFORM=offscreen
failed=0
while read -r target; do
  [ -n "$target" ] || continue
  corpus="$root/fuzz/corpus/$target"
  artifacts="$build/artifacts/$target"
  log="$build/$target.log"
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || true
  executions="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
  crashes="$(find "$artifacts" -type f | wc -l)"
  echo "$target: ${executions:-0} executions, $crashes crashes"
  if [ "$crashes" -gt 0 ] || [ -z "$executions" ]; then
    failed=1
  fi
done <"$build/fuzz_targets.txt"
exit "$failed"
