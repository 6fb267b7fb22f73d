#!/usr/bin/env bash
# The clock side by side with xclock and the floor FLTK clock (bench/floor_clock.cpp): each
# program is started by bench/paint_probe on an X display of its own (Xvfb + openbox), the
# three interleaved over several rounds, and one table of medians, minima, maxima and ratios is
# printed (bench/side_by_side_table.py). After the watched seconds, the probe leaves the
# program's X server and counts the server's CPU time and the program's for as long again,
# with no watcher connected (openbox, the same for the three, stays). Each program runs under
# each locale of BENCH_LOCALES, with the dynamic loader's statistics on (its time before main);
# the probe also rests the pointer on each window and times the tooltip.
#
# usage: bench/side_by_side.sh BUILD_DIR
#   BENCH_ROUNDS   rounds (default 6; start-up figures are medians over all of them)
#   BENCH_SECONDS  seconds each program runs in each round (default 8; 600 for the long run)
#   BENCH_SERVER_SECONDS  seconds of that unwatched count (default BENCH_SECONDS; 0: none)
#   BENCH_PARALLEL 1: the three programs of a round run at the same time, each on its display,
#                  so a long run takes BENCH_SECONDS a round instead of three times that
#   BENCH_LOCALES  the LANG values to run under (default "en_US.UTF-8 C")
#   BENCH_BASELINE another build's zonalume, run beside the others as "baseline" (default none)
#   BENCH_BASELINE2 a third build's zonalume, run as "baseline2" (default none)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
rounds=${BENCH_ROUNDS:-6}
seconds=${BENCH_SECONDS:-8}
parallel=${BENCH_PARALLEL:-0}
server_seconds=${BENCH_SERVER_SECONDS:-$seconds}
locales=${BENCH_LOCALES:-en_US.UTF-8 C}
baseline=${BENCH_BASELINE:-}
baseline2=${BENCH_BASELINE2:-}
for other in "$baseline" "$baseline2"; do
  [ -z "$other" ] || [ -x "$other" ] || { echo "side_by_side: $other is not a program" >&2; exit 1; }
done
[ -z "$baseline2" ] || [ -n "$baseline" ] || { echo "side_by_side: BENCH_BASELINE2 needs BENCH_BASELINE" >&2; exit 1; }
probe=$build/bench/paint_probe
for need in "$probe" "$build/bench/floor_clock" "$build/shell/zonalume"; do
  [ -x "$need" ] || { echo "side_by_side: $need is not built" >&2; exit 1; }
done
command -v xclock >/dev/null || { echo "side_by_side: no xclock (Debian x11-apps)" >&2; exit 1; }

out=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$out" "$data"' EXIT
cp "$here"/../data/* "$data"/

run() {  # run LOCALE NAME ROUND DIR PROGRAM [ARGS...]
  local locale=$1 name=$2 round=$3 dir=$4
  shift 4
  mkdir -p "$out/$locale"
  # xclock and the floor clock show no tooltip: the probe's wait for one (3 s) is left out.
  local hover=()
  case $name in xclock | floor) hover=(--no-hover) ;; esac
  # The loader's statistics go to a file of the program's own (LD_DEBUG_OUTPUT.PID).
  env -u DISPLAY -u LC_ALL -u LC_TIME "$here/../scripts/with-display.sh" "$probe" \
    --server "$server_seconds" "${hover[@]}" "$seconds" "$dir" \
    env LANG="$locale" LD_DEBUG=statistics LD_DEBUG_OUTPUT="$out/$locale/$name.$round.ld" "$@" \
    >"$out/$locale/$name.$round" 2>"$out/$locale/$name.$round.err" ||
    echo "side_by_side: $name failed in round $round ($locale): $(head -n 3 "$out/$locale/$name.$round.err")" >&2
}

echo "side_by_side: $rounds rounds of $seconds s watched + $server_seconds s unwatched per program (parallel=$parallel); load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
programs=3
[ -z "$baseline" ] || programs=4
[ -z "$baseline2" ] || programs=5
for ((r = 1; r <= rounds; r++)); do
  for locale in $locales; do
    # The order turns each round so that none always starts first after a new display.
    for ((k = 0; k < programs; k++)); do
      case $(((r + k) % programs)) in
        0) run "$locale" zonalume "$r" "$data" "$build/shell/zonalume" & ;;
        1) run "$locale" xclock "$r" "$data" xclock -digital -update 1 -strftime '%H:%M:%S' & ;;
        2) run "$locale" floor "$r" "$data" "$build/bench/floor_clock" & ;;
        3) run "$locale" baseline "$r" "$data" "$baseline" & ;;
        4) run "$locale" baseline2 "$r" "$data" "$baseline2" & ;;
      esac
      [ "$parallel" = 1 ] || wait
    done
    wait
  done
done
echo "side_by_side: load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for locale in $locales; do
  echo
  echo "### LANG=$locale"
  echo
  python3 "$here/side_by_side_table.py" "$out/$locale"
done
