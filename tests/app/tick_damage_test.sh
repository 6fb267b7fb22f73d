#!/usr/bin/env bash
# An ordinary tick sends the X server only the pixels that change: the real program's window
# is watched through XDamage for about five ticks (damage_area), and every paint must lie in
# the clock's text row, and the typical one (the median) be about one digit's cell: at 96 dpi
# the row is 17 pixels high below the 25-pixel menu bar, and a digit's advance about 9 pixels
# wide (a paint of the whole client area would be 262 x 50).
#
# With FLTK 1.4, which shapes a line as a whole, a tick redraws the clock's whole row: there
# only the row is checked, and the test says so.
#
# usage: tick_damage_test.sh PROGRAM DAMAGE_AREA FLTK_VERSION   (on an X display with a window
# manager)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$(realpath "$1")
damage_area=$2
fltk_version=$3
printf 'Singapore:8\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"
(cd "$work" && exec "$program" >/dev/null) &
track $!
wid=$(find_window "^Zonalume - Singapore$" "$ZL_WAIT_SECONDS" --onlyvisible) ||
  fail "no main window appeared"
# The first paint fits the window and the window manager maps it; then only ticks.
wait_settled "$wid" || fail "the main window did not settle"

"$damage_area" "$wid" 5.5 >"$work/paints" || fail "damage_area failed"
cat "$work/paints"
count=$(grep -c '^paint ' "$work/paints")
[ "$count" -ge 4 ] || fail "$count paints in 5.5 s: the clock did not tick"
# Each paint's bounding box WxH+X+Y must lie in the text row: y 25, at most 17 high.
while read -r _ area _ box; do
  box=${box#box=}
  height=${box#*x}
  height=${height%%+*}
  top=${box##*+}
  { [ "$top" -ge 25 ] && [ $((top + height)) -le 42 ]; } ||
    fail "a paint outside the clock's text row: $box (${area#area=} pixels)"
done <"$work/paints"
case $fltk_version in
  1.3.*) ;;
  *)
    echo "$test: $count ticks, each in the clock's text row (FLTK $fltk_version redraws the" \
      "shaped row whole: the digit-cell bound is not checked there)"
    exit 0
    ;;
esac
median=$(sed -n 's/^paint area=\([0-9]*\).*/\1/p' "$work/paints" | sort -n |
  awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
# One digit's cell is about 9 x 17 (153 pixels, its ink inside its advance); two with some
# ink beyond them, 408.
[ "$median" -le 408 ] || fail "the typical tick damaged $median pixels, more than two digits' cells"
echo "$test: $count ticks, a typical one damaging $median pixels"
