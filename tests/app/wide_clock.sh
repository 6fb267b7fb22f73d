# Sourced by the menu tests: starts PROGRAM ($1) in a temporary directory on a place whose long
# name makes the window wide (its menu's drop-downs open over the client area, left of the
# clock text), and sets `wid` to its main window once the first paint has fitted it. Defines
# fail, which names the test ($test), and removes the program and the directory on exit.
program=$1

fail() {
  echo "$test: $*" >&2
  exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display (run under scripts/with-display.sh)"

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

printf 'Kangchenjunga Base Camp North Col Station:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && exec "$program" >/dev/null) &
pid=$!

wid=$("$(dirname "${BASH_SOURCE[0]}")/../../scripts/find-window.sh" "^Zonalume - Kangchenjunga")
[ -n "$wid" ] || fail "no main window appeared"
sleep 1.5  # the first paint fits the window to its title
