# shellcheck shell=bash
# The harness every shell test runs on: one setup, one teardown, one way to fail. A test
#
#   source "$(dirname "$0")/../../scripts/test-harness.sh"
#   test_setup --display            # or --no-display, for a test that needs no X display
#   (cd "$work" && exec "$program") &
#   track $!                        # ended by the teardown if it still runs
#   ... || fail "what went wrong"   # ends the test; `problem` notes a fault and goes on,
#                                   # `skip` says why it cannot run here
#
# test_setup names the test after its script ($test), makes the temporary directory $work
# and sets the one EXIT trap. The teardown ends every tracked process still running (SIGTERM,
# SIGKILL after the waits' bound), runs the steps given to at_teardown and removes $work; a test
# that noted a problem fails. The waits of scripts/display-lib.sh come with it.

# shellcheck source=display-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/display-lib.sh"

# test_setup --display|--no-display: with --display, a test without an X display ends at once,
# saying so.
test_setup() {
  test=${0##*/}
  test=${test%.sh}
  work=""
  zl_tracked=()
  zl_teardown_steps=()
  zl_kept=()
  zl_problems=0
  trap test_teardown EXIT
  case ${1:-} in
    --display) [ -n "${DISPLAY:-}" ] || fail "no X display (run under scripts/with-display.sh)" ;;
    --no-display) ;;
    *) fail "test_setup takes --display or --no-display, not '${1:-}'" ;;
  esac
  work=$(mktemp -d) || fail "cannot make a temporary directory"
}

# fail MESSAGE: says what went wrong, named by the test, and ends it with status 1. Inside
# $(...) it ends only that subshell: the caller adds `|| exit 1`.
fail() {
  echo "$test: $*" >&2
  exit 1
}

# skip MESSAGE: says why the test cannot run here and ends it with status 77, which the test's
# SKIP_RETURN_CODE makes ctest report as skipped.
skip() {
  echo "$test: skipped: $*" >&2
  exit 77
}

# problem MESSAGE: says what went wrong and goes on; the test then ends with status 1.
problem() {
  echo "$test: $*" >&2
  zl_problems=$((zl_problems + 1))
}

# track PID: the teardown ends the process if it still runs then.
track() {
  zl_tracked+=("$1")
}

# reap PID: waits for the tracked process (which has ended, or is about to: wait_exit bounds
# the wait), forgets it and returns its exit status.
reap() {
  local status i
  wait "$1"
  status=$?
  for i in "${!zl_tracked[@]}"; do
    [ "${zl_tracked[i]}" = "$1" ] && unset 'zl_tracked[i]'
  done
  return "$status"
}

# at_teardown FUNCTION: the teardown calls FUNCTION, after the tracked processes have ended.
at_teardown() {
  zl_teardown_steps+=("$1")
}

# keep_on_failure FILE: FILE, outside $work, is removed when the test passes and kept and named
# when it fails.
keep_on_failure() {
  zl_kept+=("$1")
}

# shot WID NAME: a screenshot of the window WID (its client area) as $work/NAME.png.
shot() {
  window_shot "$1" "$work/$2.png" || fail "cannot take a screenshot of $2"
}

# window_ticked WID: the window's picture differs from the last one this saw of it
# ($work/last.png; remove it to start again): the clock ticked.
window_ticked() {
  import -window "$1" "$work/now.png" 2>/dev/null || { echo "no screenshot"; return 1; }
  if [ -f "$work/last.png" ] &&
    same_pixels "$work/now.png" "$work/last.png"; then
    echo "the same picture"
    return 1
  fi
  mv "$work/now.png" "$work/last.png"
}

# start_bell_watch BELL_WATCH: the bell watcher (tests/app/bell_watch.cpp) writing one line a
# bell to $work/bells, tracked; returns once it listens.
start_bell_watch() {
  "$1" >"$work/bells" &
  track $!
  wait_until "the bell watcher" "$ZL_WAIT_SECONDS" grep -q ready "$work/bells" ||
    fail "the bell watcher did not start"
}

# zl_ended PID: the process has ended (it is gone, or a zombie waiting to be reaped), as the
# state in /proc/PID/stat, after the command's name in parentheses, says.
zl_ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# zl_end_tracked: SIGTERM to every tracked process, again each second (bash can lose one sent
# between the fork of `command &` and the exec of the command), then SIGKILL to one still
# running when the wait's bound has passed (one stopped, or one that ignores SIGTERM); each is
# reaped.
zl_end_tracked() {
  local p tenths end=$((SECONDS + ZL_WAIT_SECONDS))
  for p in "${zl_tracked[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${zl_tracked[@]}"; do
    tenths=0
    while ! zl_ended "$p" && [ "$SECONDS" -lt "$end" ]; do
      sleep 0.1
      tenths=$((tenths + 1))
      [ $((tenths % 10)) = 0 ] && kill "$p" 2>/dev/null
    done
    if ! zl_ended "$p"; then
      echo "$test: process $p did not end on SIGTERM; killed" >&2
      kill -KILL "$p" 2>/dev/null
    fi
    wait "$p" 2>/dev/null
  done
  zl_tracked=()
}

test_teardown() {
  local status=$? p step
  zl_end_tracked
  for step in "${zl_teardown_steps[@]}"; do "$step"; done
  if [ "$status" -eq 0 ] && [ "$zl_problems" -gt 0 ]; then
    echo "$test: $zl_problems problem(s), see above" >&2
    status=1
  fi
  for p in "${zl_kept[@]}"; do
    if [ "$status" -eq 0 ]; then
      rm -rf "$p"
    elif [ -e "$p" ]; then
      echo "$test: $p is kept" >&2
    fi
  done
  [ -n "$work" ] && rm -rf "$work"
  exit "$status"
}
