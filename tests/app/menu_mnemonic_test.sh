#!/usr/bin/env bash
# A pop-up opened by its mnemonic highlights its first item, so that Enter chooses it: Alt+H
# opens the Help menu, Enter then chooses Index and the help viewer's window appears. Without
# the highlight Enter would only close the menu.
#
# usage: menu_mnemonic_test.sh PROGRAM
set -u
# shellcheck source=wide_clock.sh
source "$(dirname "$0")/wide_clock.sh"

activate_window "$wid" || fail "the main window could not be activated"
xdotool key alt+h
wait_until "the Help menu to open" 20 popup_shown >/dev/null || fail "Alt+H opened no menu"
sleep 0.2  # a hand's interval between the keys
xdotool key Return
find_window "^Zonalume Help" 20 >/dev/null || fail "Enter after Alt+H chose no item"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "menu_mnemonic_test: Alt+H, Enter chose Help > Index"
