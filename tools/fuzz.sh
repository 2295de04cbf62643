#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its seed corpus.
#
#   tools/fuzz.sh                   a campaign: every target for 600 s, up to 4 at once
#   tools/fuzz.sh --ci              every target for 30 s, one after another (CI)
#   tools/fuzz.sh --seconds 120 --parallel 2 rig config
#
# New inputs go to build-fuzz/corpus/<target>, findings to build-fuzz/findings/<target>; the
# seeds in tests/fuzz/corpus stay as they are. Prints the executions and findings per target and
# exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
parallel=4
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) seconds=30; parallel=1 ;;
    --seconds) seconds="$2"; shift ;;
    --parallel) parallel="$2"; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

# The largest input of each target: its reader's own size limit, so that the nesting and size
# checks are reached.
max_len() {
  case "$1" in
    preferences) echo 8388608 ;;
    user_state) echo 2097152 ;;
    config) echo 1048577 ;;
    localization) echo 16777216 ;;
    rig) echo 8388608 ;;
    scene_layout) echo 4194304 ;;
    puzzle_file) echo 262144 ;;
    promo_archive) echo 1048576 ;;
    promo_page) echo 65536 ;;
    *) echo 1048576 ;;
  esac
}

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRH_FUZZ=ON \
  -DRH_BUILD_TESTS=OFF -DRH_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_one() {
  local t="$1"
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  rm -f "$build/findings/$t"/*
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=4096 \
    -dict=tests/fuzz/json.dict -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
    "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1 || true
}

pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait

status=0
printf '%-14s %14s %10s %9s\n' target executions exec/s findings
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$t.log" | grep -o '[0-9]*$' || echo 0)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$build/fuzz_$t.log" | grep -o '[0-9]*$' || echo 0)
  found=$(find "$build/findings/$t" -type f | wc -l)
  printf '%-14s %14s %10s %9s\n' "$t" "${runs:-0}" "${speed:-0}" "$found"
  if [ "$found" -ne 0 ] || [ -z "$runs" ] || [ "$runs" = 0 ]; then
    status=1
    echo "  see $build/fuzz_$t.log and $build/findings/$t/"
  fi
done
exit $status
