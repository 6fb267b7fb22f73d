#!/usr/bin/env bash
# The real program at 96, 144 and 192 dpi (the Xft.dpi resource), each on a private Xvfb with
# openbox, whose title font follows the same resource: the main window's caption shows the whole
# title "Zonalume - Marquesas Islands", and the Location dialog's caption its whole text. The
# About box's two globes are drawn at the nearest whole multiple of their 96-dpi size (twice
# it at 144 and 192 dpi), each pixel repeated, so they have no colour the 96-dpi globe lacks
# (no blur); the help viewer's window and its row of buttons scale by dpi / 96.
#
# A caption shows its whole text when the text is as wide as in a window far wider than it
# needs: openbox cuts a title that does not fit and ends it with an ellipsis. The text is
# openbox's white on its blue title bar, and white appears nowhere else in the bar.
#
# usage: dpi_test.sh PROGRAM DATA_DIR SHOT_DIR   (screenshots: SHOT_DIR/<what>-<dpi>.png)
set -u
[ -n "${DPI_TEST_TRACE:-}" ] && set -x
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
# Each resolution gets a private display of its own, started below.
test_setup --no-display
at_teardown stop_private_display
program=$1
data=$2
shots=$3
mkdir -p "$shots"

# The window's absolute position and size: X, Y, WIDTH, HEIGHT (xwininfo's; xdotool's
# position of a framed window is off by the frame).
geometry() {
  eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\([0-9-]*\)/X=\1/p;
    s/^ *Absolute upper-left Y: *\([0-9-]*\)/Y=\1/p; s/^ *Width: *\([0-9]*\)/WIDTH=\1/p;
    s/^ *Height: *\([0-9]*\)/HEIGHT=\1/p')"
}

# Width of the white text in the caption of window $1 (a client window), from a screenshot
# of the screen saved as $2.
caption_text_width() {
  local wid=$1 shot=$2 l r t b
  read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  [ -n "$b" ] || return 1
  geometry "$wid"
  import -window root "$shot" 2>/dev/null || return 1
  /usr/bin/convert "$shot" -crop "$((WIDTH + l + r))x$((t - b))+$((X - l))+$((Y - t))" +repage \
    -fill black +opaque "#FFFFFF" -format "%@" info: 2>/dev/null | sed 's/x.*//'
}

# The window's size is WIDTH (given) by anything.
width_is() {
  local size
  size=$(window_geometry "$1") || { echo "no window"; return 1; }
  echo "$size"
  [ "${size%%x*}" = "$2" ]
}

# The width and the number of colours of the left globe in a shot of the About box ($1): what
# is not the dialog's grey in its lower left quarter (the OK button starts further right).
globe_size() {
  local shot=$1 w h bg
  read -r w h < <(/usr/bin/convert "$shot" -format '%w %h\n' info:)
  bg=$(/usr/bin/convert "$shot" -format "%[pixel:p{1,$((h - 2))}]" info:)
  /usr/bin/convert "$shot" -crop "$((w / 4))x$((h / 2))+0+$((h / 2))" +repage \
    -bordercolor "$bg" -border 1 -trim +repage -format '%w %k' info:
}

# The first white row (the page) in the middle column of a shot of the help viewer ($1):
# where its row of buttons ends.
page_top() {
  local shot=$1 w
  w=$(/usr/bin/convert "$shot" -format '%w' info:) || return 1
  /usr/bin/convert "$shot" -crop "1x300+$((w / 2))+0" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#FFFFFF/ {print $2; exit}'
}

# Runs READING (a command and its arguments, $2...) every tenth of a second and prints what it
# prints once two readings in a row agree (the window manager redraws a title after each
# change; a window is painted after it is mapped). $1 names what is read, for the message.
steady_reading() {
  local what=$1 last="" now end=$((SECONDS + ZL_WAIT_SECONDS))
  shift
  while [ "$SECONDS" -lt "$end" ]; do
    now=$("$@")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      echo "$now"
      return 0
    fi
    last=$now
    sleep 0.1
  done
  echo "timed out after $ZL_WAIT_SECONDS s waiting for $what to stay the same;" \
    "last seen: '${last}'" >&2
  return 1
}

# The caption text width of window $1, from a screenshot of the screen saved as $2, once it
# stays the same.
steady_caption_width() {
  steady_reading "the caption of $1" caption_text_width "$1" "$2"
}

# Shoots window $1 as $2 and prints what MEASURE ($3, a function of the shot) finds there.
shoot_and_measure() {
  import -window "$1" "$2" 2>/dev/null && "$3" "$2"
}

# What MEASURE ($3) finds in a shot of window $1 saved as $2, once it stays the same.
steady_measure() {
  steady_reading "$3 of window $1" shoot_and_measure "$1" "$2" "$3"
}

# Opens ITEM ($2, its letter) of the Help menu of window $1 and prints the id of the window
# titled PATTERN ($3) that it opens, once the window manager has settled it.
open_from_help() {
  local id
  activate_window "$1" || fail "window $1 was not activated"
  xdotool key --clearmodifiers alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null || return 1
  xdotool key "$2"
  id=$(find_window "$3" "$ZL_WAIT_SECONDS" --onlyvisible) || return 1
  wait_settled "$id" || return 1
  echo "$id"
}

# dpi, then the menu bar's height and the average character width there (25 and 8 at 96 dpi,
# scaled by dpi / 96): where to click "Location" on the menu bar; then the whole multiple of
# the 96-dpi size that images are drawn at.
globe96="" colours96="" page96=""
check_at() {
  local dpi=$1 menu=$2 ave=$3 whole=$4 wid did aid hid fitted full dialog dialog_full globe \
    colours page expected
  # The resolution is set before openbox starts, as its title font follows it.
  start_private_display "$dpi" 1600x1200 || fail "$dpi dpi: no private display"
  local dir="$work/$dpi" pid
  mkdir "$dir"
  cp "$data"/* "$dir"/
  printf 'Marquesas Islands:-9.5\nAden:3\n' >"$dir/zonalume.dat"
  (cd "$dir" && exec "$program") &
  pid=$!
  track "$pid"
  wid=$(find_window "^Zonalume - Marquesas Islands$" "$ZL_WAIT_SECONDS" --onlyvisible) ||
    fail "$dpi dpi: no main window"
  wait_settled "$wid" || fail "$dpi dpi: the main window did not settle"  # fitted at first paint
  activate_window "$wid" || fail "window $wid was not activated"

  fitted=$(steady_caption_width "$wid" "$shots/main-$dpi.png") || fail "$dpi dpi: no screenshot"

  # The Location dialog, through a click on the menu bar's "Location".
  geometry "$wid"
  xdotool mousemove --sync $((X + 3 * ave)) $((Y + menu / 2))
  xdotool click 1
  did=$(find_window "^Select a Location$" "$ZL_WAIT_SECONDS" --onlyvisible) ||
    fail "$dpi dpi: the Location dialog did not open"
  wait_settled "$did" || fail "$dpi dpi: the Location dialog did not settle"
  dialog=$(steady_caption_width "$did" "$shots/location-$dpi.png") ||
    fail "$dpi dpi: no dialog shot"
  activate_window "$did" || fail "window $did was not activated"
  xdotool key --clearmodifiers alt+F4
  wait_until "the Location dialog to close" "$ZL_WAIT_SECONDS" \
    sh -c '! xdotool search --name "^Select a Location$"' >/dev/null ||
    fail "$dpi dpi: the Location dialog did not close"

  # The About box's globes.
  aid=$(open_from_help "$wid" a "^About Zonalume") || fail "$dpi dpi: the About box did not open"
  read -r globe colours < <(steady_measure "$aid" "$shots/about-$dpi.png" globe_size)
  xdotool key Return
  wait_until "the About box to close" "$ZL_WAIT_SECONDS" \
    sh -c '! xdotool search --onlyvisible --name "^About Zonalume"' >/dev/null ||
    fail "$dpi dpi: the About box did not close"

  # The help viewer: its size and where its page starts below the row of buttons.
  hid=$(open_from_help "$wid" i "^Zonalume Help$") || fail "$dpi dpi: the help viewer did not open"
  page=$(steady_measure "$hid" "$shots/help-$dpi.png" page_top)
  geometry "$hid"
  echo "$test: $dpi dpi: globe $globe px wide in $colours colours; help viewer" \
    "${WIDTH}x$HEIGHT, its page from y $page"
  if [ -z "$globe" ] || [ -z "$colours" ] || [ -z "$page" ]; then
    fail "$dpi dpi: no globe or page found"
  fi
  if [ "$dpi" = 96 ]; then
    globe96=$globe colours96=$colours page96=$page
  fi
  [ "$globe" -eq $((globe96 * whole)) ] ||
    fail "$dpi dpi: the globe is $globe px wide, not $whole x $globe96"
  [ "$colours" -le "$colours96" ] ||
    fail "$dpi dpi: the globe has $colours colours, more than the $colours96 at 96 dpi (blurred)"
  if [ "$WIDTH" -ne $(((560 * dpi + 48) / 96)) ] || [ "$HEIGHT" -ne $(((460 * dpi + 48) / 96)) ]; then
    fail "$dpi dpi: the help viewer is ${WIDTH}x$HEIGHT, not 560 x 460 scaled"
  fi
  expected=$(((page96 * dpi + 48) / 96))
  if [ "$page" -lt $((expected - 3)) ] || [ "$page" -gt $((expected + 3)) ]; then
    fail "$dpi dpi: the help viewer's button row ends at $page, not near $expected"
  fi
  activate_window "$hid" || fail "window $hid was not activated"
  xdotool key --clearmodifiers alt+F4
  wait_until "the help viewer to close" "$ZL_WAIT_SECONDS" \
    sh -c '! xdotool search --onlyvisible --name "^Zonalume Help$"' >/dev/null ||
    fail "$dpi dpi: the help viewer did not close"

  # The same captions in a main window wide enough for any of them.
  xdotool windowmove --sync "$wid" 0 100 >/dev/null 2>&1
  xdotool windowsize --sync "$wid" 1500 "$HEIGHT" >/dev/null 2>&1
  wait_until "the main window to be 1500 wide" "$ZL_WAIT_SECONDS" width_is "$wid" 1500 \
    >/dev/null || fail "$dpi dpi: the main window was not widened"
  activate_window "$wid" || fail "window $wid was not activated"
  full=$(steady_caption_width "$wid" "$shots/wide-$dpi.png")
  xdotool set_window --name "Select a Location" "$wid"
  wait_until "the main window to be titled as the dialog" "$ZL_WAIT_SECONDS" \
    window_named "^Select a Location$" >/dev/null || fail "$dpi dpi: the title did not change"
  dialog_full=$(steady_caption_width "$wid" "$shots/wide-dialog-caption-$dpi.png")

  echo "$test: $dpi dpi: title text $fitted px (whole: $full), dialog caption $dialog px" \
    "(whole: $dialog_full)"
  if [ -z "$full" ] || [ "$full" -le 0 ]; then
    fail "$dpi dpi: no caption text found"
  fi
  [ "$fitted" -ge $((full - 1)) ] || fail "$dpi dpi: the main window's title is cut"
  if [ -z "$dialog_full" ] || [ "$dialog" -lt $((dialog_full - 1)) ]; then
    fail "$dpi dpi: the Location dialog's caption is cut"
  fi
  kill "$pid" 2>/dev/null
  reap "$pid"
  stop_private_display
}

check_at 96 25 8 1
check_at 144 38 12 2
check_at 192 50 16 2
echo "$test: whole captions, globes and help viewers at 96, 144 and 192 dpi; screenshots" \
  "in $shots"
