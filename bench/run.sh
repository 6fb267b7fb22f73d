#!/usr/bin/env bash
# Runs every benchmark built in BUILD_DIR/bench, then the 1 GiB memory check.
# Usage: bench/run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:?usage: $0 BUILD_DIR}
found=0
for bench in "$build_dir"/bench/bench_*; do
  [ -x "$bench" ] || continue
  found=1
  echo "== $(basename "$bench")"
  "$bench"
done
[ "$found" -eq 1 ] || { echo "no benchmarks in $build_dir/bench (is libbenchmark-dev installed?)" >&2; exit 1; }
if [ -x "$build_dir/bench/timer_bench" ]; then
  echo "== timer_bench (${TIMER_BENCH_SECONDS:-60} s of real time on the X display)"
  "$here/../scripts/with-display.sh" "$build_dir/bench/timer_bench" "${TIMER_BENCH_SECONDS:-60}"
fi
echo "== data file of 1 GiB"
"$here/memory_1gib.sh" "$build_dir"
