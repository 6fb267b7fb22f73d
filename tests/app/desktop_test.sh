#!/usr/bin/env bash
# The real program on the X display: starts it on a copy of the shipped data with a data file of
# its own, checks its title ("Zonalume - " and the data file's first location), the size of its
# window, that the time is drawn dark on white, and that closing it ends the program
# with status 0.
#
# usage: desktop_test.sh PROGRAM DATA_DIR
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
data=$2
[ -f "$data/zonalume.dat" ] || fail "no $data/zonalume.dat"
cp "$data"/* "$work"/

# Two places; the first one's name makes the title.
printf 'Kathmandu:5.75\nAdelaide:9.5\n' >"$work/zonalume.dat"
title="Zonalume - Kathmandu"

(cd "$work" && exec "$program") &
pid=$!
track "$pid"

wid=$(find_window "^Zonalume - ") || fail "no window titled \"Zonalume - ...\" appeared"
# The first paint re-titles and re-sizes.
wait_settled "$wid" || fail "the window did not settle"

name=$(xdotool getwindowname "$wid")
[ "$name" = "$title" ] || fail "title is \"$name\", expected \"$title\""

# At 96 dpi the fitted frame is the title's 20 characters x 8 + 3 caption buttons x 34 + the two
# borders wide, and the borders + caption + menu bar 25 + 1.5 x 17 high. The toolkit window is
# that frame without the border and caption the window manager draws, whatever their size:
# 160 + 102 = 262 wide, and the menu bar (25) with the client area (25, from 25.5) below it.
want_w=262
want_h=50
menu=25
geometry=$(xwininfo -id "$wid" | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)/\2/p' | tr '\n' ' ')
read -r got_w got_h <<<"$geometry"
[[ $got_w = "$want_w" && $got_h = "$want_h" ]] ||
  fail "window is ${got_w}x${got_h}, expected ${want_w}x${want_h}"

# The client area below the menu bar: mostly white, with dark pixels where the time is drawn.
shot="$work/shot.png"
import -window "$wid" "$shot" 2>/dev/null || fail "cannot take a screenshot"
client_h=$((want_h - menu))
read -r darkest mean < <(/usr/bin/convert "$shot" -crop "${want_w}x${client_h}+0+${menu}" +repage \
  -colorspace Gray -format "%[fx:minima] %[fx:mean]\n" info:)
awk -v d="$darkest" -v m="$mean" 'BEGIN { exit !(d < 0.3 && m > 0.7) }' ||
  fail "client area does not show dark text on white (darkest $darkest, mean $mean)"

# Close it as a user would; the program must end with status 0.
activate_window "$wid" || fail "window $wid was not activated"
xdotool key --clearmodifiers alt+F4 2>/dev/null
wait_exit "$pid" || fail "the program did not end after its window was closed"
reap "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "desktop_test: \"$title\" ${got_w}x${got_h}, time drawn, closed with status 0"
