#!/usr/bin/env bash
# Prints the id of the first window whose name matches PATTERN, waiting up to SECONDS (10)
# for one to appear; prints nothing when none does. A plain retry rather than
# `xdotool search --sync`, which gives up with BadWindow when any window goes away while it
# walks the window tree (the program makes and drops a short-lived window at start-up).
#
# usage: find-window.sh PATTERN [SECONDS] [--onlyvisible]
set -u
pattern=$1
seconds=${2:-10}
shift $(($# < 2 ? $# : 2))
for _ in $(seq $((seconds * 10))); do
  found=$(xdotool search "$@" --name "$pattern" 2>/dev/null | head -n 1)
  if [ -n "$found" ]; then
    echo "$found"
    exit 0
  fi
  sleep 0.1
done
