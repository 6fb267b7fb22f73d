#!/usr/bin/env bash
# The clock keeps ticking behind an open menu: a click opens the Options menu, and while it
# stays open the window is shot a second apart; the clock text (right of the drop-down, as the
# long location name makes the window wide) must show a new second. Escape then closes the menu.
#
# usage: menu_clock_test.sh PROGRAM
set -u
# shellcheck source=wide_clock.sh
source "$(dirname "$0")/wide_clock.sh"

# The colour just below the Options item, where its drop-down opens over the white client area.
below_options() {
  /usr/bin/convert "$work/$1.png" -format '%[hex:u.p{100,40}]' info:
}

shot "$wid" closed
[ "$(below_options closed)" = FFFFFF ] || fail "the client area below the menu bar is not white"

# menu_is open|closed: a shot shows the drop-down below Options, or the white client area.
menu_is() {
  shot "$wid" now
  local colour
  colour=$(below_options now)
  if [ "$1" = open ] && [ "$colour" != FFFFFF ]; then return 0; fi
  if [ "$1" = closed ] && [ "$colour" = FFFFFF ]; then return 0; fi
  echo "colour $colour below Options"
  return 1
}
# The clock text changed since the shot "open1", with the menu still open.
ticked_behind_menu() {
  menu_is open || return 1
  pixels_differ "$work/now.png" "$work/open1.png" ||
    { echo "the same picture as when the menu opened"; return 1; }
}

# A click on Options, pressed and released as a hand does (a tenth of a second between).
xdotool mousemove --window "$wid" 100 12 mousedown 1
sleep 0.1
xdotool mouseup 1
wait_until "the Options menu to open" 20 menu_is open >/dev/null ||
  fail "the Options menu did not open"
cp "$work/now.png" "$work/open1.png"
wait_until "the clock to tick behind the open menu" 20 ticked_behind_menu >/dev/null ||
  fail "the clock did not change while the menu was open (or the menu closed by itself)"

xdotool key Escape
wait_until "the menu to close" 20 menu_is closed >/dev/null || fail "Escape did not close the menu"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "menu_clock_test: the clock ticked behind the open Options menu"
