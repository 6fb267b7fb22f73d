# Sourced by the menu tests: starts PROGRAM ($1) in a temporary directory on a place whose long
# name makes the window wide (its menu's drop-downs open over the client area, left of the
# clock text), and sets `wid` to its main window once the first paint has fitted it. Defines
# fail, which names the test ($test), and removes the program and the directory on exit; the
# waits of scripts/display-lib.sh are there too.
program=$1
# shellcheck source=../../scripts/display-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/display-lib.sh"

fail() {
  echo "$test: $*" >&2
  exit 1
}

open_test_work_dir

printf 'Kangchenjunga Base Camp North Col Station:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && exec "$program" >/dev/null) &
pid=$!

wid=$(find_window "^Zonalume - Kangchenjunga") || fail "no main window appeared"
wait_settled "$wid" || fail "the main window did not settle"  # the first paint fits it
