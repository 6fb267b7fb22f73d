#!/usr/bin/env bash
# The instructions of one ordinary tick, counted by callgrind, for Zonalume (the shipped data),
# xclock (-digital -update 1 -strftime '%H:%M:%S') and the floor FLTK clock, each on an X
# display of its own (scripts/with-display.sh). The counts start at WARM_SECONDS after the
# start, once every digit has been drawn and measured (the first minute loads glyphs), and
# run for WINDOW_SECONDS ticks; instruction counts do not depend on the machine's load.
# Needs valgrind (Debian package valgrind).
#
# Usage: bench/tick_instructions.sh BUILD_DIR [zonalume|xclock|floor ...]
#        (WARM_SECONDS, default 65; WINDOW_SECONDS, default 60)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [zonalume|xclock|floor ...]}" && pwd)
shift
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(zonalume xclock floor)
for p in "${programs[@]}"; do
  case $p in
    zonalume | xclock | floor) ;;
    *) echo "tick_instructions: no program $p (zonalume, xclock or floor)" >&2; exit 1 ;;
  esac
done
warm=${WARM_SECONDS:-65}
window=${WINDOW_SECONDS:-60}
command -v valgrind >/dev/null || { echo "tick_instructions: no valgrind" >&2; exit 1; }
command -v callgrind_control >/dev/null || { echo "tick_instructions: no callgrind_control" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/../data/* "$work"/

# count NAME COMMAND...: runs COMMAND under callgrind on a private display, zeroes the counts
# after the warm-up, dumps them a window later, and prints the instructions per tick.
count() {
  local name=$1
  shift
  # shellcheck disable=SC2016  # the inner script's variables are its own arguments
  env -u DISPLAY "$here/../scripts/with-display.sh" bash -c '
    cd "$1"; out=$2; warm=$3; window=$4; shift 4
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$warm"; callgrind_control -z "$pid" >/dev/null 2>&1
    sleep "$window"; callgrind_control -d "$pid" >/dev/null 2>&1
    sleep 1; kill -TERM "$pid"; wait "$pid" || true
  ' count "$work" "$work/$name.out" "$warm" "$window" "$@"
  # The dump made on request is the file with the suffix .1; its totals line holds the count.
  local total
  total=$(awk '/^(summary|totals):/ {print $2; exit}' "$work/$name.out.1")
  echo "$name: $((total / window)) instructions per tick ($total over $window ticks)"
}

for p in "${programs[@]}"; do
  case $p in
    zonalume) count zonalume "$build/shell/zonalume" & ;;
    xclock) count xclock xclock -digital -update 1 -strftime '%H:%M:%S' & ;;
    floor) count floor "$build/bench/floor_clock" & ;;
  esac
done
wait
