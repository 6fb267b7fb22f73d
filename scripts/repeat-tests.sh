#!/usr/bin/env bash
# Runs `make test` RUNS times in a row, pinned to the CPU list CPUS when given (taskset's
# list: "0,1", "0-3"), and prints per run "pass" or the names of the tests that failed, then
# "N passed, M failed" for the runs. The whole output of each run is kept in LOG_DIR
# (default: a new temporary directory, named at the start). A tool to run by hand, for
# finding tests that pass only sometimes; make's variables (ZL_WERROR=ON, ...) pass through
# the environment.
#
# usage: scripts/repeat-tests.sh RUNS [CPUS]
set -u
cd "$(dirname "$0")/.." || exit 1
runs=${1:-}
cpus=${2:-}
case $runs in
  '' | *[!0-9]* | 0)
    echo "usage: scripts/repeat-tests.sh RUNS [CPUS]   (RUNS a whole number above 0)" >&2
    exit 2
    ;;
esac
pin=()
if [ -n "$cpus" ]; then
  command -v taskset >/dev/null || { echo "repeat-tests: taskset is missing" >&2; exit 2; }
  taskset -c "$cpus" true 2>/dev/null || { echo "repeat-tests: bad CPU list '$cpus'" >&2; exit 2; }
  pin=(taskset -c "$cpus")
fi
logs=${LOG_DIR:-$(mktemp -d /tmp/repeat-tests.XXXXXX)}
mkdir -p "$logs"
echo "repeat-tests: $runs runs${cpus:+ on CPUs $cpus}; logs in $logs"

passed=0
failed=0
for ((run = 1; run <= runs; run++)); do
  log="$logs/run-$run.log"
  # Pinned, make's `nproc` sees the pinned CPUs, so the build and ctest use as many jobs.
  if "${pin[@]}" make test >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "run $run: pass"
  else
    failed=$((failed + 1))
    # ctest lists the failed tests after "The following tests FAILED:" as "  N - NAME (Why)".
    names=$(sed -n '/The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' \
      "$log" | tr '\n' ' ')
    echo "run $run: failed: ${names:-(no test failed: make stopped earlier, see $log)}"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
