#!/usr/bin/env bash
# Help pages that stop the toolkit's help view, each planted as ZONALUME.HLP and opened with
# Help > Index (real keys): a 4 MiB page of tables of 64 cells within tables of 64 cells (many
# seconds of layout at each opening), a GIF whose 16 x 16 screen holds a 30000 x 30000 image
# (the toolkit cannot allocate its pixels, and ends the process), a page whose layout does not
# end in any test's time; or each PAGE given (a page the fuzzing run found stopping the view). The viewer is a process of its own: with it busy
# or gone, the clock paints every second (five ticks seen), then closing its window ends the
# clock with status 0, nothing on standard error, and no viewer process left. Last, the clock
# started with descriptors 0-2 closed opens /dev/null on them, and so does its viewer; and a
# clock killed with SIGKILL takes its viewer with it.
#
# With PAGEs given, only those are planted (`make fuzz` checks its findings so).
#
# usage: help_pages_test.sh PROGRAM [PAGE...]   (on an X display with a window manager)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
shift
printf 'Harbour:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
pages="$work/pages"
mkdir "$pages"

given=$(($# > 0))
if [ "$given" -eq 0 ]; then
  # The tables page: rows of 64 cells, each holding a table of 64 cells, to 4 MiB.
  inner="<table border=1><tr>$(printf '%.0s<td>cell</td>' {1..64})</tr></table>"
  unit="<table border=1><tr>$(for _ in {1..64}; do printf '<td>%s</td>' "$inner"; done)</tr></table>"
  {
    printf '<title>Tables</title>'
    size=19
    while [ $((size + ${#unit})) -le $((4 << 20)) ]; do
      printf '%s' "$unit"
      size=$((size + ${#unit}))
    done
  } >"$pages/tables.htm"
  # The endless page: 200 KB of words, then a table of WIDTH=100% in a list. Each pass of the
  # view's layout finds the table, with the list's margin, wider than the page, widens the page
  # by that margin and starts again from the top: hours of passes (2 KB of words take 15 s).
  {
    printf '<title>Endless</title><p>'
    for ((i = 0; i < 20000; i++)); do printf 'word%04d ' "$i"; done
    printf '<ul><li><table width="100%%"><tr><td>cell</td></tr></table></li></ul>'
  } >"$pages/endless.htm"
  # The GIF: a 16 x 16 logical screen whose image is 30000 x 30000.
  printf 'GIF89a\x10\0\x10\0\x80\0\0\0\0\0\xff\xff\xff,\0\0\0\0\x30\x75\x30\x75\0\x02\x02\x44\x01\0;' \
    >"$work/screen.gif"
  printf '<title>Screen</title><p>An image: <img src="screen.gif"></p>' >"$pages/screen.htm"
fi
for page in "$@"; do
  cp "$page" "$pages/" || fail "no page $page"
done

viewer_started() {
  viewer=$(pgrep -P "$pid" -x zonalume-help) && { echo "$viewer"; return 0; }
  echo "no help viewer process of the clock"
  return 1
}

# start_clock WHAT HOW: the clock in $work, its output to /dev/null and its standard error to
# $work/stderr (HOW "logged"), or with its standard files closed ("closed"); returns once its
# main window has settled. Sets pid and main. WHAT names the case in a failure.
start_clock() {
  case $2 in
    logged) (cd "$work" && exec "$program" >/dev/null 2>"$work/stderr") & ;;
    closed) (cd "$work" && exec "$program" <&- >&- 2>&-) & ;;
  esac
  pid=$!
  track "$pid"
  main=$(find_window '^Zonalume - Harbour$') || fail "$1: no main window appeared"
  wait_settled "$main" || fail "$1: the main window did not settle"
}

# open_help_index WHAT: Help > Index in the main window, by its keys.
open_help_index() {
  activate_window "$main" || fail "$1: the main window did not become active"
  xdotool key --clearmodifiers alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null ||
    fail "$1: the Help menu did not open"
  xdotool key i
}

# close_clock WHAT: closes the main window with Alt+F4; the clock must end with status 0.
close_clock() {
  local status
  activate_window "$main" || fail "$1: the main window did not become active again"
  xdotool key --clearmodifiers alt+F4
  wait_exit "$pid" || fail "$1: the clock did not end when its window was closed"
  reap "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$1: the clock ended with status $status"
}

for page in "$pages"/*; do
  name=${page##*/}
  cp "$page" "$work/ZONALUME.HLP"
  start_clock "$name" logged
  open_help_index "$name"
  rm -f "$work/last.png"
  wait_until "a first picture" "$ZL_WAIT_SECONDS" window_ticked "$main" >/dev/null || fail "$name: no picture"
  # A tick every second: each within 3 s, where a layout in the clock's own process would stop
  # it for many seconds.
  for tick in 1 2 3 4 5; do
    wait_until "tick $tick" 3 window_ticked "$main" >/dev/null ||
      fail "$name: the clock stopped after $((tick - 1)) ticks with the viewer open"
  done
  # The viewer, after the ticks (a wait for it first would give a clock that is stopped time
  # to come back). A page given may have ended its viewer; the built-in ones keep it running.
  if ! viewer=$(viewer_started); then
    [ "$given" -eq 1 ] || fail "$name: no help viewer is running"
    viewer=""
  fi
  close_clock "$name"
  [ -z "$viewer" ] || wait_exit "$viewer" || fail "$name: the help viewer $viewer is still running"
  [ ! -s "$work/stderr" ] || fail "$name: the clock wrote: $(head -c 300 "$work/stderr")"
  echo "$test: $name: five ticks with the viewer open, then a clean close"
done

# Started with its standard files closed (`zonalume <&- >&- 2>&-`), the clock and its viewer hold
# /dev/null there, so no library's warning goes into a socket such as the X connection.
standard_files() {
  local fd
  for fd in 0 1 2; do
    [ "$(readlink "/proc/$1/fd/$fd")" = /dev/null ] ||
      fail "descriptor $fd of process $1 is $(readlink "/proc/$1/fd/$fd"), not /dev/null"
  done
}
printf '<title>Plain</title><p>A plain page.</p>' >"$work/ZONALUME.HLP"
start_clock "closed files" closed
standard_files "$pid"
open_help_index "closed files"
find_window '^Plain$' >/dev/null || fail "closed files: the help viewer did not show the page"
viewer=$(viewer_started) || fail "closed files: no help viewer process"
standard_files "$viewer"
close_clock "closed files"
echo "$test: started with its standard files closed, the clock and its viewer hold /dev/null"

# A clock that is killed takes its viewer with it.
start_clock killed logged
open_help_index killed
find_window '^Plain$' >/dev/null || fail "killed: the help viewer did not show the page"
viewer=$(viewer_started) || fail "killed: no help viewer process"
{
  kill -KILL "$pid"
  reap "$pid"
} 2>/dev/null  # (no note of the killed job)
# Orphaned, it is reaped by whoever adopts it, which may not be at once: ended is enough.
ended() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
  [ -z "$state" ] || [ "$state" = Z ] || { echo "process $1 is in state $state"; return 1; }
}
wait_until "the viewer to end" "$ZL_WAIT_SECONDS" ended "$viewer" >/dev/null ||
  fail "killed: the help viewer $viewer outlived its clock"
echo "$test: a killed clock's viewer ended with it"
