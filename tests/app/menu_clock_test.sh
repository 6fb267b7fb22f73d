#!/usr/bin/env bash
# The clock keeps ticking behind an open menu: a click opens the Options menu, and while it
# stays open the window is shot a second apart; the clock text (right of the drop-down, as the
# long location name makes the window wide) must show a new second. Escape then closes the menu.
#
# usage: menu_clock_test.sh PROGRAM
set -u
test=menu_clock_test
# shellcheck source=wide_clock.sh
source "$(dirname "$0")/wide_clock.sh"

shot() {
  import -window "$wid" "$work/$1.png" 2>/dev/null || fail "cannot take a screenshot ($1)"
}
# The colour just below the Options item, where its drop-down opens over the white client area.
below_options() {
  /usr/bin/convert "$work/$1.png" -format '%[hex:u.p{100,40}]' info:
}

shot closed
[ "$(below_options closed)" = FFFFFF ] || fail "the client area below the menu bar is not white"

# A click on Options, pressed and released as a hand does.
xdotool mousemove --window "$wid" 100 12 mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 0.3
shot open1
sleep 1.2
shot open2
sleep 1.0
shot open3
[ "$(below_options open1)" != FFFFFF ] || fail "the Options menu did not open"
[ "$(below_options open3)" != FFFFFF ] || fail "the Options menu closed by itself"
same() {
  [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]
}
if same open1 open2 && same open2 open3; then
  fail "the clock did not change in the 2.2 s the menu was open"
fi

xdotool key Escape
sleep 0.5
shot after
[ "$(below_options after)" = FFFFFF ] || fail "Escape did not close the menu"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "menu_clock_test: the clock ticked behind the open Options menu"
