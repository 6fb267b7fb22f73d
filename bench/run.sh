#!/usr/bin/env bash
# Runs every benchmark built in BUILD_DIR/bench, the clock side by side with xclock and the
# floor FLTK clock on the X display, the memory growth over many openings of each dialog and
# of the help viewer, the layout of the worst help pages, then the 1 GiB memory check.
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
echo "== side by side with xclock and the floor FLTK clock (BENCH_ROUNDS=${BENCH_ROUNDS:-6}, BENCH_SECONDS=${BENCH_SECONDS:-8})"
"$here/side_by_side.sh" "$build_dir"
echo "== memory growth over ${BENCH_OPENINGS:-500} openings of each dialog and of the help viewer"
env -u DISPLAY "$here/../scripts/with-display.sh" "$build_dir/bench/open_close_growth" \
  "$here/../data" "${BENCH_OPENINGS:-500}"
echo "== the layout of the worst help pages (4 MiB each)"
env -u DISPLAY "$here/../scripts/with-display.sh" "$build_dir/bench/help_layout"
echo "== data file of 1 GiB"
"$here/memory_1gib.sh" "$build_dir"
