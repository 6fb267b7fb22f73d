#!/usr/bin/env bash
# X errors do not end the clock. On a private display of its own: a hostile client sends the
# clock's window drag-and-drop, window-manager and selection messages naming absent windows
# and floods it with property changes; then the window manager is killed and About and
# Location are opened with real keys (their windows' properties are then read on windows of
# the dead manager). After each the clock must still tick; a new window manager then closes
# it with Alt+F4, and it must end with status 0, having said each kind of error at most once.
#
# usage: x_errors_test.sh PROGRAM HOSTILE_CLIENT DAMAGE_AREA
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
program=$(realpath "$1")
hostile_client=$2
damage_area=$3
at_teardown stop_private_display
start_private_display || fail "no private display"

printf 'Harbour:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && exec "$program" >/dev/null 2>"$work/err") &
pid=$!
track "$pid"
wid=$(find_window '^Zonalume - Harbour$' "$ZL_WAIT_SECONDS" --onlyvisible) ||
  fail "no main window appeared"
wait_settled "$wid" || fail "the main window did not settle"

# ticks AFTER: the clock is running and paints at least twice in 2.5 s.
ticks() {
  kill -0 "$pid" 2>/dev/null || fail "the clock ended after $1 ($(head -c 300 "$work/err"))"
  "$damage_area" "$wid" 2.5 >"$work/paints" || fail "damage_area failed after $1"
  [ "$(grep -c '^paint ' "$work/paints")" -ge 2 ] || fail "the clock did not tick after $1"
}

"$hostile_client" "$wid" 20 || fail "the hostile client failed"
ticks "the hostile client's messages"

kill "$zl_wm"
wait "$zl_wm" 2>/dev/null
zl_wm=""
# dialog WHAT PATTERN KEY...: the keys, sent to the main window without a window manager, open
# the window titled PATTERN; the clock ticks; Return closes it.
dialog() {
  local what=$1 pattern=$2 id
  shift 2
  xdotool windowfocus --sync "$wid" || fail "cannot focus the main window"
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    [ "$key" = alt+h ] && { wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown \
      >/dev/null || fail "the Help menu did not open without a window manager"; }
  done
  id=$(find_window "$pattern" "$ZL_WAIT_SECONDS" --onlyvisible) ||
    fail "$what did not open without a window manager ($(head -c 300 "$work/err"))"
  ticks "$what opened without a window manager"
  xdotool windowfocus --sync "$id" && xdotool key Return
  # shellcheck disable=SC2016 # $1 is the inner shell's
  wait_until "$what to close" "$ZL_WAIT_SECONDS" \
    sh -c '! xdotool search --onlyvisible --name "$1"' sh "$pattern" >/dev/null ||
    fail "$what did not close"
}
dialog "the About box" '^About Zonalume' alt+h a
dialog "the Location dialog" '^Select a Location$' alt+l
ticks "Location closed"

# A new window manager; Alt+F4 through it closes the clock. The dead manager's properties stay
# behind (the active window on the root, the frame extents on the clock), so they are removed
# first: the waits below then see the new manager's own. Keys sent before it frames the clock
# could reach it half-grabbed (Alt without F4 opens the clock's menu, which then holds the
# keyboard).
xprop -root -remove _NET_ACTIVE_WINDOW
xprop -id "$wid" -remove _NET_FRAME_EXTENTS
openbox --sm-disable >/dev/null 2>&1 &
zl_wm=$!
wait_until "the new window manager to frame the clock" "$ZL_WAIT_SECONDS" \
  window_managed "$wid" >/dev/null || fail "the new window manager did not frame the clock"
close_clock() {
  activate_window "$wid" >/dev/null 2>&1 && xdotool key --clearmodifiers alt+F4
  sleep 0.5
  zl_ended "$pid"
}
wait_until "Alt+F4 to close the clock" "$ZL_WAIT_SECONDS" close_clock >/dev/null ||
  fail "the clock did not close"
reap "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the clock ended with status $status ($(head -c 300 "$work/err"))"
said=$(grep -c ': X error: ' "$work/err")
kinds=$(sed -n 's/^zonalume: X error: \(.*\); going on$/\1/p' "$work/err" | sed 's/resource 0x[0-9a-f]*//' |
  sort | uniq -d)
[ -z "$kinds" ] || fail "an X error said more than once: $kinds"
cat "$work/err"
echo "$test: the clock ticked through $said kind(s) of X error and closed with status 0"
