#!/usr/bin/env bash
# Prints the id of the first window whose name matches PATTERN, waiting up to SECONDS (30)
# for one to appear; prints nothing and fails when none does (see find_window in
# display-lib.sh).
#
# usage: find-window.sh PATTERN [SECONDS] [--onlyvisible]
set -u
# shellcheck source=display-lib.sh
source "$(dirname "$0")/display-lib.sh"
find_window "$@"
