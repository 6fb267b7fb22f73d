#!/usr/bin/env bash
# The real program follows a change of the system clock. Its clock is moved with libfaketime's
# file-driven offset, which changes what the program reads as the time without touching the
# machine's clock. Two reference instances run with fixed offsets (none, and an hour back);
# their windows, which have the subject's size, show what the subject must show. The subject
# is set back an hour, then forward a day (which shows the same time of day as no offset),
# and each time its window must come to look like the matching reference's and stay so while
# the seconds tick on.
#
# usage: clock_set_test.sh PROGRAM
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
libfaketime=$(find_libfaketime)
[ -n "$libfaketime" ] || fail "no libfaketime.so.1 (Debian package faketime)"

# start NAME OFFSET: the program in its own directory with one location of offset 0, named
# NAME (seven letters each, so every window has the same size), under a faked clock read from
# $work/NAME.offset. Sets wid to its window.
start() {
  local name=$1
  mkdir -p "$work/$name"
  printf '%s:0\n' "$name" >"$work/$name/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$name/zonalume.ini"
  printf '%s\n' "$2" >"$work/$name.offset"
  # File times stay true (NO_FAKE_STAT): with faked ones, fontconfig takes its caches for
  # stale and rescans the fonts, which slows every program on the machine that starts then.
  # The sanitizer runtime accepts a preloaded library ahead of it only when told so.
  (cd "$work/$name" && LD_PRELOAD=$libfaketime FAKETIME_TIMESTAMP_FILE="$work/$name.offset" \
    FAKETIME_NO_CACHE=1 NO_FAKE_STAT=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    exec "$program" >/dev/null) &
  track $!
  wid=$(find_window "^Zonalume - $name\$") || fail "no window for $name appeared"
}

start Subject +0
subject=$wid
start NoShift +0
same=$wid
start HourOff -1h
back=$wid
for w in "$subject" "$same" "$back"; do  # the first paint fits each window to its title
  wait_settled "$w" || fail "window $w did not settle"
done

# same_as REF N: at N successive seconds the subject looks like REF, and REF changes from one
# second to the next (the clocks tick). Returns 1 at the first difference.
same_as() {
  local ref=$1 n=$2 i previous="" now
  for ((i = 0; i < n; i++)); do
    mid_second 3
    shot "$subject" subject
    shot "$ref" ref
    same_pixels "$work/subject.png" "$work/ref.png" || return 1
    now=$(md5sum <"$work/ref.png")
    [ "$now" != "$previous" ] || fail "the reference did not tick"
    previous=$now
  done
}

# follows OFFSET REF WHAT: sets the subject's clock and checks it follows, within a few
# seconds (the checks here are about behaviour, not timing), then ticks with REF.
follows() {
  printf '%s\n' "$1" >"$work/Subject.offset"
  local tries
  for tries in 1 2 3 4 5 6; do
    same_as "$2" 1 && break
    [ "$tries" = 6 ] && fail "the shown time did not follow the clock $3"
  done
  same_as "$2" 3 || fail "the shown time did not keep ticking after the clock $3"
}

same_as "$same" 2 || fail "before any change the subject does not show the time"
follows -1h "$back" "set back an hour"
follows +1d "$same" "set forward a day"
follows -1h "$back" "set back an hour again"
echo "clock_set_test: followed the clock back an hour, forward a day and back again"
