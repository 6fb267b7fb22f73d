#!/usr/bin/env bash
# Items that can be checked keep one check column: in the open Options menu the text of the
# unchecked "Chime" starts where the text of the checked "Show Seconds" starts, right of its
# check box. A real click opens the menu; the screen is read from a screenshot.
#
# usage: menu_check_column_test.sh PROGRAM
set -u
# shellcheck source=wide_clock.sh
source "$(dirname "$0")/wide_clock.sh"

# The client area's top-left corner on the screen (xdotool's geometry is the frame's).
read -r x y < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {print x, $NF}')
[ -n "${y:-}" ] || fail "cannot read the window's position"

# The drop-down's two rows (it starts at the Options item, x 80, under the 25-pixel menu bar),
# from a screenshot, dark pixels made white.
shoot_menu() {
  import -window root "$work/screen.png" 2>/dev/null || { echo "no screenshot"; return 1; }
  /usr/bin/convert "$work/screen.png" -crop "120x44+$((x + 80))+$((y + 26))" +repage \
    -colorspace gray -threshold 35% -negate "$work/menu.png" || { echo "unreadable"; return 1; }
}

# The x where each run of lit columns of a 10-line strip of the menu starts (the strip averaged
# to one line, so a column is lit when any of its pixels is).
lit_runs() {  # lit_runs TOP
  /usr/bin/convert "$work/menu.png" -crop "120x10+0+$1" +repage -scale '120x1!' -threshold 0 \
    txt:- | awk -F'[,:]' 'NR > 1 { lit = ($0 ~ /FFFFFF/)
      if (lit && !prev) printf "%d ", $1; prev = lit } END { print "" }'
}
# Text rows are the runs of at least five lit lines (underlines and the border are shorter);
# the menu is open when the shot shows two.
menu_rows() {
  shoot_menu || return 1
  local rows
  rows=$(/usr/bin/convert "$work/menu.png" -scale '1x44!' -threshold 0 txt:- |
    awk -F'[,:]' 'NR > 1 { n = ($0 ~ /FFFFFF/) ? n + 1 : 0; y = $2
      if (n == 1) start = y; if (n == 5) printf "%d ", start }')
  echo "text rows: '$rows'"
  [ "$(wc -w <<<"$rows")" -ge 2 ]
}

# A click on Options, pressed and released as a hand does (a tenth of a second between); its
# drop-down opens below it.
xdotool mousemove --window "$wid" 100 12 mousedown 1
sleep 0.1
xdotool mouseup 1
rows=$(wait_until "the Options menu to open" 20 menu_rows) ||
  fail "the Options menu did not open"
xdotool key Escape
read -r _ _ show chime _ <<<"${rows//\'/}"

# Along "Show Seconds" the first run is its check box and the second its first letter; along
# "Chime" the first run is its first letter.
read -r _ show_text _ < <(lit_runs "$show")
read -r chime_text _ < <(lit_runs "$chime")
[[ -n ${show_text:-} && -n ${chime_text:-} ]] || fail "no text found in the menu rows"
if [ $((chime_text - show_text)) -gt 1 ] || [ $((show_text - chime_text)) -gt 1 ]; then
  fail "\"Chime\" starts at x $chime_text, \"Show Seconds\" at x $show_text: no common check column"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "menu_check_column_test: both items' text starts at x $show_text"
