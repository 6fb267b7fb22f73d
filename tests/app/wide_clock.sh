# shellcheck shell=bash
# Sourced by the menu tests: sets up the test (scripts/test-harness.sh, on the X display),
# starts PROGRAM ($1) in its directory on a place whose long name makes the window wide (its
# menu's drop-downs open over the client area, left of the clock text), and sets `pid` to it
# and `wid` to its main window once the first paint has fitted it.
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/test-harness.sh"
test_setup --display
program=$1

printf 'Kangchenjunga Base Camp North Col Station:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && exec "$program" >/dev/null) &
pid=$!
track "$pid"

wid=$(find_window "^Zonalume - Kangchenjunga") || fail "no main window appeared"
wait_settled "$wid" || fail "the main window did not settle"  # the first paint fits it
