#!/usr/bin/env bash
# One chime for a full hour however often the window is uncovered in that second. The real
# program, its chime on, runs under libfaketime up to 11:00:00 UTC; in that second the whole
# screen is exposed three times (xrefresh maps a window over it and takes it away). The window
# is redrawn from its last image each time, without a paint, so the X server rings one bell,
# at the hour, not four.
#
# usage: chime_expose_test.sh PROGRAM BELL_WATCH
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
bell_watch=$2
libfaketime=$(find_libfaketime)
[ -n "$libfaketime" ] || fail "no libfaketime.so.1 (Debian package faketime)"

start_bell_watch "$bell_watch"

# The full hour comes 15 s after the start (time enough for the window to settle on a loaded
# machine), at `hour` on the real clock.
full=$(date -u -d '2026-12-20 11:00:00' +%s)
shift_s=$((full - 15 - $(date +%s)))
hour=$((full - shift_s))
printf '%+d\n' "$shift_s" >"$work/offset"
printf 'Hourly:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && LD_PRELOAD=$libfaketime FAKETIME_TIMESTAMP_FILE="$work/offset" NO_FAKE_STAT=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" exec "$program" c >/dev/null) &
clock=$!
track "$clock"
wid=$(find_window '^Zonalume - Hourly$') || fail "no window appeared"
wait_settled "$wid" || fail "the window did not settle"
[ "$(date +%s)" -lt "$hour" ] || fail "the window settled after the full hour"

# A fifth into the full hour's second (the tick paints at the second), three exposures.
sleep "$(awk -v t="$hour" -v now="$(date +%s.%N)" 'BEGIN { d = t + 0.2 - now; print (d > 0 ? d : 0) }')"
for _ in 1 2 3; do
  xrefresh || fail "xrefresh failed"
done
# Each exposure is handled before the second ends: a round trip to the X server after it,
# and the program has had the rest of the second to answer it.
done_at=$(date +%s.%N)
awk -v d="$done_at" -v t="$hour" 'BEGIN { exit !(d < t + 0.8) }' ||
  fail "the exposures took until $(awk -v d="$done_at" -v t="$hour" 'BEGIN { print d - t }') s" \
    "after the hour: the machine is too loaded to put them in its second"
sleep "$(awk -v t="$hour" -v now="$(date +%s.%N)" 'BEGIN { d = t + 1.5 - now; print (d > 0 ? d : 0) }')"
kill -0 "$clock" 2>/dev/null || fail "the program ended"

bells=$(grep -c -v ready "$work/bells")
[ "$bells" = 1 ] || fail "$bells bells rang for one full hour and three exposures, expected 1"
at=$(grep -v ready "$work/bells")
awk -v at="$at" -v h="$hour" 'BEGIN { d = at / 1000 - h; exit !(d >= 0 && d < 0.5) }' ||
  fail "the bell rang $(awk -v at="$at" -v h="$hour" 'BEGIN { print at / 1000 - h }') s from the hour"
echo "$test: one bell at the full hour, three exposures in its second"
