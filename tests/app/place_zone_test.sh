#!/usr/bin/env bash
# The real program shows a place at its own zone's hour, with the date in a tooltip and the
# chime on the place's full hour. Its clock is moved with libfaketime to 10:59:40 UTC on
# 2026-12-20, twenty seconds before midnight in Auckland (NZDT, UTC+13). Auckland
# ("Auckland:12:Pacific/Auckland") must look like a reference at a fixed 13 hours without a
# zone, not like its 12-hour offset; the tooltip, opened by resting the pointer on the clock
# before midnight there, must change at midnight (Sunday to Monday) while it stays open; and the
# one bell must ring at Auckland's 00:00:00. Screenshots go to SHOTS_DIR.
#
# usage: place_zone_test.sh PROGRAM BELL_WATCH SHOTS_DIR
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
bell_watch=$2
shots=$3
libfaketime=$(find_libfaketime)
[ -n "$libfaketime" ] || fail "no libfaketime.so.1 (Debian package faketime)"
mkdir -p "$shots"

start_bell_watch "$bell_watch"

# Every instance runs this many seconds behind (or ahead of) the real clock, read from one
# file: midnight in Auckland comes 20 s after the start (time enough for both windows to settle
# and the tooltip to open on a loaded machine).
midnight=$(date -u -d '2026-12-20 11:00:00' +%s)
shift_s=$((midnight - 20 - $(date +%s)))
printf '%+d\n' "$shift_s" >"$work/offset"

# start NAME LINE LETTERS: the program in its own directory, its list the one LINE, the user's
# zone UTC, under the shifted clock. Sets wid to its window.
start() {
  mkdir -p "$work/$1"
  printf '%s\n' "$2" >"$work/$1/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$1/zonalume.ini"
  (cd "$work/$1" && LD_PRELOAD=$libfaketime FAKETIME_TIMESTAMP_FILE="$work/offset" \
    NO_FAKE_STAT=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    exec "$program" ${3:+"$3"} >/dev/null) &
  track $!
  wid=$(find_window "^Zonalume - $1\$") || fail "no window for $1 appeared"
  wait_settled "$wid" || fail "the window of $1 did not settle"
}

# Names of eight letters: the windows have one size.
start Auckland "Auckland:12:Pacific/Auckland" c
auckland=$wid
start Fixed13h "Fixed13h:13" ""
fixed=$wid

# Auckland shows UTC+13, as the reference does, and both tick.
mid_second
shot "$auckland" a1
shot "$fixed" f1
same_pixels "$work/a1.png" "$work/f1.png" ||
  fail "Auckland does not show the time at UTC+13"
cp "$work/a1.png" "$shots/auckland-before-midnight.png"

# The tooltip: the pointer rests on Auckland's clock before its midnight.
read -r _ x y < <(window_geometry "$auckland")
xdotool mousemove $((x + 30)) $((y + 34))
sleep 0.2
xdotool mousemove $((x + 40)) $((y + 37))
tip=$(wait_until "the tooltip" "$ZL_WAIT_SECONDS" popup_shown) || fail "no tooltip opened over the clock"
import -silent -window "$tip" "$work/sunday.png" 2>/dev/null
[ "$(date +%s)" -lt $((midnight - shift_s)) ] || fail "the tooltip opened after midnight in Auckland"
cp "$work/sunday.png" "$shots/tooltip-sunday.png"

# After midnight there, the open tooltip shows the new date.
sleep "$(awk -v t=$((midnight - shift_s)) -v now="$(date +%s.%N)" 'BEGIN { d = t - now + 1.5; print (d > 0 ? d : 0) }')"
tip=$(wait_until "the tooltip" "$ZL_WAIT_SECONDS" popup_shown) || fail "the tooltip closed at midnight"
import -silent -window "$tip" "$work/monday.png" 2>/dev/null
cp "$work/monday.png" "$shots/tooltip-monday.png"
pixels_differ "$work/sunday.png" "$work/monday.png" ||
  fail "the tooltip shows the same date after midnight in Auckland"
xdotool mousemove 5 1000  # the tooltip closes and covers nothing of the windows
wait_until "the tooltip to close" "$ZL_WAIT_SECONDS" sh -c "! xwininfo -id $tip 2>/dev/null | grep -q IsViewable" \
  >/dev/null || fail "the tooltip stayed open"
mid_second
shot "$auckland" a2
shot "$fixed" f2
same_pixels "$work/a2.png" "$work/f2.png" ||
  fail "after midnight Auckland does not show the time at UTC+13"
cp "$work/a2.png" "$shots/auckland-after-midnight.png"

# One bell, from Auckland's chime, at its 00:00:00 (the reference has no chime).
bells=$(grep -c -v ready "$work/bells")
[ "$bells" = 1 ] || fail "$bells bells rang, expected Auckland's one"
at=$(grep -v ready "$work/bells")
awk -v at="$at" -v m=$((midnight - shift_s)) 'BEGIN { d = at / 1000 - m; exit !(d >= 0 && d < 0.5) }' ||
  fail "the bell rang $(awk -v at="$at" -v m=$((midnight - shift_s)) 'BEGIN { print at / 1000 - m }') s from Auckland's midnight"
echo "place_zone_test: Auckland at UTC+13, its tooltip from Sunday to Monday, one chime at its midnight"
